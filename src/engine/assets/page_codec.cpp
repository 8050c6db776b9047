/*
 * Packs a page into runs that take no notice of row ends, and unpacks it one row at a time so that
 * a rectangle can be read alone. EncodePage takes the longer of two matches at each pixel and
 * falls back to literals. PageReader goes on from a copy of the nearest entry in _bookmarks, and
 * leaves further ones as it gets further down the page.
 */
#include "engine/assets/page_codec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace quorral::inline engine {
namespace {

// After the signature and two little-endian 16-bit sides come runs. A run's first byte holds its
// kind in the top two bits and its length, less one, in the rest.
enum class Run : uint8_t { Literal, RepeatLast, CopyAbove };

constexpr std::array<uint8_t, 4> Signature{'Q', 'P', 'G', '1'};
constexpr size_t HeaderSize = 8;
constexpr size_t PixelSize = 4;
constexpr size_t MaxRun = 64;
constexpr int MaxSide = 8192;
constexpr int RowsPerBookmark = 32;

bool IsValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide;
}

// How many pixels from `at` on equal the pixel `distance` before them.
size_t MatchLength(std::span<const uint8_t> rgba, size_t at, size_t distance) {
    // There is no earlier pixel to compare with, as in the first row for a distance of one width.
    if (at < distance) return 0;
    const size_t limit = std::min(MaxRun, rgba.size() / PixelSize - at);
    const uint8_t* pixel = rgba.data() + at * PixelSize;
    size_t length = 0;
    while (length < limit && std::memcmp(pixel, pixel - distance * PixelSize, PixelSize) == 0) {
        ++length;
        pixel += PixelSize;
    }
    return length;
}

uint8_t RunByte(Run kind, size_t length) {
    // CopyAbove with length 5 gives 2 << 6 | 4 = 132. The length must be 1 to 64, or it would
    // spill into the kind.
    return static_cast<uint8_t>(static_cast<size_t>(kind) << 6 | (length - 1));
}

void Require(bool condition) {
    if (!condition) throw std::runtime_error("The atlas page is damaged");
}

}

std::vector<uint8_t> EncodePage(int width, int height, std::span<const uint8_t> rgba) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!IsValidSize(width, height) || rgba.size() != count * PixelSize) {
        throw std::invalid_argument("An atlas page has a wrong size");
    }
    std::vector<uint8_t> bytes(Signature.begin(), Signature.end());
    for (int side : {width, height}) {
        bytes.push_back(static_cast<uint8_t>(side));
        bytes.push_back(static_cast<uint8_t>(side >> 8));
    }
    for (size_t at = 0; at < count;) {
        const size_t repeated = MatchLength(rgba, at, 1);
        const size_t above = MatchLength(rgba, at, width);
        size_t length = std::max(repeated, above);
        if (length > 0) {
            bytes.push_back(RunByte(repeated >= above ? Run::RepeatLast : Run::CopyAbove, length));
        } else {
            // The first pixel is known to match nothing, so it is taken unconditionally; the run
            // then grows until a pixel could start a match.
            do {
                ++length;
            } while (length < MaxRun && at + length < count && !MatchLength(rgba, at + length, 1) &&
                     !MatchLength(rgba, at + length, width));
            bytes.push_back(RunByte(Run::Literal, length));
            const auto literal = rgba.subspan(at * PixelSize, length * PixelSize);
            bytes.insert(bytes.end(), literal.begin(), literal.end());
        }
        at += length;
    }
    return bytes;
}

DecodedPage DecodePage(std::span<const uint8_t> bytes) {
    PageReader reader(bytes);
    return reader.Read(reader.Whole());
}

PageReader::PageReader(std::span<const uint8_t> bytes) : _bytes(bytes) {
    Require(bytes.size() >= HeaderSize &&
            std::equal(Signature.begin(), Signature.end(), bytes.begin()));
    _width = bytes[4] | bytes[5] << 8;
    _height = bytes[6] | bytes[7] << 8;
    Require(IsValidSize(_width, _height));
    // One byte stands for at most 64 pixels, so 1000 bytes cannot hold more than 64,000. A header
    // that claims more is refused before a row buffer is made for it.
    Require(static_cast<size_t>(_width) * _height <= bytes.size() * MaxRun);
    _bookmarks.push_back({.offset = HeaderSize, .rowAbove = std::vector<uint32_t>(_width)});
}

DecodedPage PageReader::Read(const PixelRect& area) {
    // Subtracting instead of adding x and width keeps a huge area from overflowing.
    Require(area.x >= 0 && area.width > 0 && area.width <= _width - area.x);
    Require(area.y >= 0 && area.height > 0 && area.height <= _height - area.y);
    const size_t rowSize = area.width * PixelSize;
    DecodedPage part{area.width, area.height, {}};
    part.pixels.reserve(rowSize * area.height);

    // With bookmarks at rows 0 and 32, an area at y = 100 starts from row 32 and leaves marks at
    // 64 and 96. The cursor is a copy, so the bookmark stays usable.
    Cursor cursor = _bookmarks[std::min<size_t>(area.y / RowsPerBookmark, _bookmarks.size() - 1)];
    while (cursor.y < area.y + area.height) {
        if (cursor.y == _bookmarks.back().y + RowsPerBookmark) _bookmarks.push_back(cursor);
        const bool wanted = cursor.y >= area.y;
        // Rows above the area are decoded too, since later runs may copy from them.
        DecodeRow(cursor);
        const auto* row = reinterpret_cast<const uint8_t*>(cursor.rowAbove.data() + area.x);
        if (wanted) part.pixels.insert(part.pixels.end(), row, row + rowSize);
    }
    return part;
}

// Decodes over the row above, so a run that copies from there has nothing to do.
void PageReader::DecodeRow(Cursor& cursor) const {
    uint32_t* row = cursor.rowAbove.data();
    const size_t width = _width;
    for (size_t x = 0; x < width;) {
        // A run can go on into the next row, so what is left of it travels in the cursor.
        if (cursor.runLeft == 0) {
            Require(cursor.offset < _bytes.size());
            cursor.runKind = _bytes[cursor.offset] >> 6;
            cursor.runLeft = _bytes[cursor.offset++] % MaxRun + 1;
        }
        const size_t length = std::min(cursor.runLeft, width - x);
        const auto kind = static_cast<Run>(cursor.runKind);
        if (kind == Run::Literal) {
            Require(length * PixelSize <= _bytes.size() - cursor.offset);
            std::memcpy(row + x, &_bytes[cursor.offset], length * PixelSize);
            cursor.offset += length * PixelSize;
        } else if (kind == Run::RepeatLast) {
            Require(x > 0 || cursor.y > 0);
            // At x = 0 the pixel before is the last of the row above, which still stands at the
            // end of the buffer.
            std::fill_n(row + x, length, uint32_t{row[(x > 0 ? x : width) - 1]});
        } else {
            Require(kind == Run::CopyAbove && cursor.y > 0);
        }
        cursor.runLeft -= length;
        x += length;
    }
    // Only a read that reaches the last row finds a run or bytes left over; DecodePage does.
    if (++cursor.y == _height) Require(cursor.runLeft == 0 && cursor.offset == _bytes.size());
}

}
