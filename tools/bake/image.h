// A picture in memory, as premultiplied RGBA8, and what the bake does to one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/page_codec.h"

namespace quorral::bake {

using Image = DecodedPage;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Image BlankImage(int width, int height);
Image Crop(const Image& source, PixelRect rect);

// Copies `source` to x, y and repeats its edge pixels `margin` times around it, so that filtered
// sampling never reaches a neighbour.
void PasteExtruded(Image& target, const Image& source, int x, int y, int margin);

// Gaussian, with the deviations in pixels; zero leaves an axis sharp.
void BlurImage(Image& image, float deviationX, float deviationY);

std::string ToPageFile(const Image& image);
Image FromPageFile(std::string_view bytes);
std::string ToPng(Image image);

}
