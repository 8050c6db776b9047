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

bool IsValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide;
}

// How many pixels from `at` on equal the pixel `distance` before them.
size_t MatchLength(std::span<const uint8_t> rgba, size_t at, size_t distance) {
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
    Require(bytes.size() >= HeaderSize &&
            std::equal(Signature.begin(), Signature.end(), bytes.begin()));
    DecodedPage page{bytes[4] | bytes[5] << 8, bytes[6] | bytes[7] << 8, {}};
    Require(IsValidSize(page.width, page.height));
    const size_t rowSize = page.width * PixelSize;
    const size_t total = rowSize * page.height;
    Require(total <= bytes.size() * MaxRun * PixelSize);
    page.pixels.resize(total);

    size_t read = HeaderSize;
    for (size_t written = 0; written < total;) {
        Require(read < bytes.size());
        const auto kind = static_cast<Run>(bytes[read] >> 6);
        const size_t size = (bytes[read++] % MaxRun + 1) * PixelSize;
        Require(size <= total - written);
        uint8_t* target = page.pixels.data() + written;
        if (kind == Run::Literal) {
            Require(size <= bytes.size() - read);
            std::memcpy(target, &bytes[read], size);
            read += size;
        } else {
            const size_t distance = kind == Run::RepeatLast ? PixelSize : rowSize;
            Require(kind <= Run::CopyAbove && distance <= written);
            // Pixel by pixel, because a run may read what it has just written.
            for (size_t i = 0; i < size; i += PixelSize) {
                std::memcpy(target + i, target + i - distance, PixelSize);
            }
        }
        written += size;
    }
    Require(read == bytes.size());
    return page;
}

}
