// Pixels in memory, and their PNG form.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/page_codec.h"

namespace quorral::inline engine {

/// Premultiplied RGBA, rows from the top.
using Bitmap = DecodedPage;

/// A rectangle of pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Transparent all over.
Bitmap BlankBitmap(int width, int height);
Bitmap Crop(const Bitmap& source, const PixelRect& area);
/// Half the size of the area, rounded up, each pixel the mean of four.
Bitmap Halve(const Bitmap& source, const PixelRect& area);
/// A copy of the area with a one-pixel frame that repeats its edge.
Bitmap CropWithFrame(const Bitmap& source, const PixelRect& area);
bool IsOpaque(const Bitmap& bitmap);

inline PixelRect WholeOf(const Bitmap& bitmap) {
    return {0, 0, bitmap.width, bitmap.height};
}

std::string EncodePng(const Bitmap& bitmap);
/// Throws std::runtime_error when the bytes are no PNG.
Bitmap DecodePng(std::string_view bytes);

}
