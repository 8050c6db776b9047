#include "engine/assets/page_codec.h"

#include <gtest/gtest.h>

#include <random>

namespace quorral {
namespace {

// Bands of noise, flat colour and repeated rows, so that every kind of run occurs.
std::vector<uint8_t> MixedPixels(int width, int height) {
    std::minstd_rand random;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < width * 4; ++i) {
            const int band = y / 2 % 3;
            pixels.push_back(band == 0 ? random() : band == 1 ? y : i);
        }
    }
    return pixels;
}

TEST(PageCodec, DecodesWhatItEncoded) {
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 200}, {3, 70}, {64, 6}, {300, 12}}) {
        const auto pixels = MixedPixels(width, height);
        const DecodedPage page = DecodePage(EncodePage(width, height, pixels));
        EXPECT_EQ(page.width, width);
        EXPECT_EQ(page.height, height);
        EXPECT_EQ(page.pixels, pixels);
    }
}

TEST(PageCodec, RefusesDamagedInput) {
    const auto bytes = EncodePage(9, 6, MixedPixels(9, 6));
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(DecodePage(std::span(bytes).first(size)), std::runtime_error) << size;
    }
    const std::vector<std::vector<uint8_t>> damaged{
        {'Q', 'P', 'G', '1', 1, 0, 1, 0, 0x40},                    // Repeats nothing.
        {'Q', 'P', 'G', '1', 2, 0, 1, 0, 0, 1, 2, 3, 4, 0x80},     // Copies from above the top.
        {'Q', 'P', 'G', '1', 2, 0, 1, 0, 0, 1, 2, 3, 4, 0x41},     // Runs past the end.
        {'Q', 'P', 'G', '1', 1, 0, 2, 0, 0, 1, 2, 3, 4, 0xC0},     // An unknown run.
        {'Q', 'P', 'G', '1', 1, 0, 1, 0, 0, 1, 2, 3, 4, 0},        // A byte too many.
        {'Q', 'P', 'G', '1', 255, 255, 255, 255, 0, 1, 2, 3, 4}};  // An absurd size.
    for (const auto& page : damaged) EXPECT_THROW(DecodePage(page), std::runtime_error);
}

}
}
