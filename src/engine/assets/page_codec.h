// The file format of an atlas page: run-length coded RGBA8 that decodes in a few milliseconds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorral::inline engine {

// Rows run from the top; each pixel is four bytes of premultiplied RGBA.
struct DecodedPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Throws std::invalid_argument if the size is out of range or does not match the pixels.
std::vector<uint8_t> EncodePage(int width, int height, std::span<const uint8_t> rgba);

// Throws std::runtime_error if the bytes are not one whole page.
DecodedPage DecodePage(std::span<const uint8_t> bytes);

}
