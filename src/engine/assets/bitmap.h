// Pixels in memory, and their PNG form.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/page_codec.h"

namespace quorral::inline engine {

/// Premultiplied RGBA, rows from the top.
using Bitmap = DecodedPage;

/// Transparent all over.
Bitmap BlankBitmap(int width, int height);
/// Half the size, rounded up, each pixel the mean of four.
Bitmap Halve(const Bitmap& source);
/// A copy with a one-pixel frame that repeats its edge.
Bitmap WithFrame(const Bitmap& source);
bool IsOpaque(const Bitmap& bitmap);

std::string EncodePng(const Bitmap& bitmap);
/// Throws std::runtime_error when the bytes are no PNG.
Bitmap DecodePng(std::string_view bytes);

}
