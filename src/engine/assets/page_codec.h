// The file format of an atlas page: run-length coded RGBA8 that decodes in a few milliseconds.
#pragma once

#include <cstddef>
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

// A rectangle of pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Throws std::invalid_argument if the size is out of range or does not match the pixels.
std::vector<uint8_t> EncodePage(int width, int height, std::span<const uint8_t> rgba);

// Throws std::runtime_error if the bytes are not one whole page.
DecodedPage DecodePage(std::span<const uint8_t> bytes);

// Decodes parts of a page without ever holding all of its pixels. Throws std::runtime_error where
// the bytes are damaged, and for an area that is not inside the page.
class PageReader {
public:
    // The bytes must outlive the reader.
    explicit PageReader(std::span<const uint8_t> bytes);

    PixelRect Whole() const { return {0, 0, _width, _height}; }
    DecodedPage Read(const PixelRect& area);

private:
    // All that it takes to go on decoding from the start of a row.
    struct Cursor {
        int y = 0;
        size_t offset = 0;
        uint8_t runKind = 0;
        size_t runLeft = 0;
        std::vector<uint32_t> rowAbove;
    };

    void DecodeRow(Cursor& cursor) const;

    std::span<const uint8_t> _bytes;
    int _width = 0;
    int _height = 0;
    // Left at even steps down the page, as far as it has been read.
    std::vector<Cursor> _bookmarks;
};

}
