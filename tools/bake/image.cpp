/*
 * Works on pixels stored row by row, four bytes each, with the colour already multiplied by alpha.
 * Blurring and copying can therefore treat the four channels alike, and only ToPng has to undo the
 * multiplication. Callers must pass rectangles and margins that fit within the pictures.
 */
#include "bake/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "bake/files.h"

namespace quorral::bake {
namespace {

constexpr int Channels = 4;

size_t Offset(const Image& image, int x, int y) {
    // Widened before multiplying, so large pictures do not overflow an int.
    return (static_cast<size_t>(y) * image.width + x) * Channels;
}

// The weights add up to 1, so a flat area keeps its colour. A deviation of 2 reaches 5 pixels to
// either side, which makes 11 weights. It must be above zero, as it is a divisor.
std::vector<float> GaussianKernel(float deviation) {
    const int reach = static_cast<int>(std::ceil(deviation * 2.5f));
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        total += weights.emplace_back(std::exp(-i * i / (2 * deviation * deviation)));
    }
    for (float& weight : weights) weight /= total;
    return weights;
}

void BlurAlong(Image& image, int stepX, int stepY, float deviation) {
    if (deviation <= 0) return;
    const auto weights = GaussianKernel(deviation);
    const int reach = static_cast<int>(weights.size() / 2);
    // Reads from a copy, because pixels already blurred would otherwise feed into their
    // neighbours.
    const Image source = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::array<float, Channels> sum{};
            for (int i = -reach; i <= reach; ++i) {
                const size_t from = Offset(source, std::clamp(x + i * stepX, 0, image.width - 1),
                                           std::clamp(y + i * stepY, 0, image.height - 1));
                for (int c = 0; c < Channels; ++c) {
                    sum[c] += weights[i + reach] * source.pixels[from + c];
                }
            }
            for (int c = 0; c < Channels; ++c) {
                image.pixels[Offset(image, x, y) + c] = static_cast<uint8_t>(sum[c] + 0.5f);
            }
        }
    }
}

}

Image BlankImage(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Channels)};
}

Image Crop(const Image& source, PixelRect rect) {
    Image part = BlankImage(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::memcpy(&part.pixels[Offset(part, 0, y)],
                    &source.pixels[Offset(source, rect.x, rect.y + y)], rect.width * Channels);
    }
    return part;
}

void PasteExtruded(Image& target, const Image& source, int x, int y, int margin) {
    // With a width of 10 and a margin of 2, columns -2 to 11 are written: -2 and -1 repeat column
    // 0, 10 and 11 repeat column 9.
    for (int row = -margin; row < source.height + margin; ++row) {
        for (int column = -margin; column < source.width + margin; ++column) {
            const size_t from = Offset(source, std::clamp(column, 0, source.width - 1),
                                       std::clamp(row, 0, source.height - 1));
            std::memcpy(&target.pixels[Offset(target, x + column, y + row)], &source.pixels[from],
                        Channels);
        }
    }
}

// A two-dimensional Gaussian splits into one pass per axis, which takes far fewer samples.
void BlurImage(Image& image, float deviationX, float deviationY) {
    BlurAlong(image, 1, 0, deviationX);
    BlurAlong(image, 0, 1, deviationY);
}

std::string ToPageFile(const Image& image) {
    const auto bytes = EncodePage(image.width, image.height, image.pixels);
    return {bytes.begin(), bytes.end()};
}

Image FromPageFile(std::string_view bytes) {
    return DecodePage(AsBytes(bytes));
}

// PNG wants plain colours. The picture comes in as a copy, so the caller's stays premultiplied.
std::string ToPng(Image image) {
    for (size_t at = 0; at < image.pixels.size(); at += Channels) {
        uint8_t* pixel = &image.pixels[at];
        if (pixel[3] == 0) continue;
        // 64 at alpha 128 becomes 127. The limit is for a colour above its alpha, such as 130,
        // which would give 258 and wrap around.
        for (int c = 0; c < 3; ++c) pixel[c] = std::min(255, pixel[c] * 255 / pixel[3]);
    }
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, image.width, image.height, Channels, image.pixels.data(),
                           image.width * Channels);
    return png;
}

}
