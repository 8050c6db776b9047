/*
 * Makes, shrinks, frames and converts bitmaps of premultiplied RGBA. EncodePng turns a copy into
 * straight alpha through FilteredRows, deflates it and wraps it in chunks, while DecodePng lets
 * stb unpack the file and premultiplies the result. A picture whose channels do not exceed its
 * alpha survives the round trip unchanged.
 */
#include "engine/assets/bitmap.h"

#include <stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/base/narrow.h"

namespace quorral::inline engine {
namespace {

constexpr std::size_t PixelSize = 4;
constexpr std::size_t AlphaChannel = 3;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr int LargestPngSide = 8192;

template <class AnyBitmap>
auto* PixelAt(AnyBitmap& bitmap, int x, int y) {
    return bitmap.pixels.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * PixelSize;
}

/// A pixel with its channels spread over 16 bits each, so that several can be added at once.
std::uint64_t Spread(const std::uint8_t* pixel) {
    std::uint32_t packed;
    std::memcpy(&packed, pixel, PixelSize);
    // Bytes 0 and 2 stay in place while 1 and 3 move up to bits 32 and 48: 0x44332211 becomes
    // 0x0044002200330011.
    return (packed | std::uint64_t{packed} << 24) & 0x00ff00ff00ff00ff;
}

void StoreMeanOfFour(std::uint8_t* pixel, std::uint64_t sum) {
    // Adding 2 to each lane rounds to nearest: 10, 20, 30 and 41 sum to 101, and 103 >> 2 gives
    // 25. A lane reaches at most 1022, so none spills into the next, and the mask removes the bits
    // shifted in from the lane above.
    const std::uint64_t mean = (sum + 0x0002000200020002) >> 2 & 0x00ff00ff00ff00ff;
    const auto packed = static_cast<std::uint32_t>(mean | mean >> 24);
    std::memcpy(pixel, &packed, PixelSize);
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view content) {
    AppendBigEndian(png, Narrow<std::uint32_t>(content.size()));
    // The checksum covers the type and content but not the length. An offset is kept because
    // appending may move the string's buffer.
    const std::size_t start = png.size();
    png.append(type).append(content);
    AppendBigEndian(png,
                    crc32_z(0, reinterpret_cast<const Bytef*>(&png[start]), png.size() - start));
}

/// Straight alpha, each row as its difference from the one above, which suits gradients.
std::vector<std::uint8_t> FilteredRows(Bitmap bitmap) {
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += PixelSize) {
        std::uint8_t* pixel = &bitmap.pixels[at];
        const int alpha = pixel[AlphaChannel];
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t channel = 0; channel < AlphaChannel; ++channel) {
            // Rounds to nearest: 64 at alpha 128 becomes 16384 / 128 = 128. The limit catches a
            // channel larger than its alpha.
            pixel[channel] = std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha);
        }
    }
    constexpr std::uint8_t UpFilter = 2;
    const std::size_t rowSize = bitmap.width * PixelSize;
    const std::vector<std::uint8_t> blankRow(rowSize);
    // Filling with the filter number sets the byte that starts each row; the rest is overwritten
    // below.
    std::vector<std::uint8_t> rows((rowSize + 1) * bitmap.height, UpFilter);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = PixelAt(bitmap, 0, y);
        // Differences wrap modulo 256, so 3 below 5 is stored as 254. The first row is taken
        // against zeros, as PNG prescribes.
        std::transform(row, row + rowSize, y == 0 ? blankRow.data() : row - rowSize,
                       &rows[y * (rowSize + 1) + 1], std::minus<std::uint8_t>());
    }
    return rows;
}

}

Bitmap BlankBitmap(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(PixelSize * width * height)};
}

// Averaging premultiplied pixels keeps the colour of transparent ones out of the result. On an odd
// side the last row or column counts twice: from width 5, the pixel at x = 2 takes column 4 as
// both left and right.
Bitmap Halve(const Bitmap& source) {
    Bitmap result = BlankBitmap((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        const auto* upper = PixelAt(source, 0, 2 * y);
        const auto* lower = PixelAt(source, 0, std::min(2 * y + 1, source.height - 1));
        std::uint8_t* row = PixelAt(result, 0, y);
        for (int x = 0, width = result.width; x < width; ++x) {
            const std::size_t left = 2 * x * PixelSize;
            const std::size_t right = std::min(2 * x + 1, source.width - 1) * PixelSize;
            StoreMeanOfFour(row + x * PixelSize, Spread(upper + left) + Spread(upper + right) +
                                                     Spread(lower + left) + Spread(lower + right));
        }
    }
    return result;
}

Bitmap WithFrame(const Bitmap& source) {
    Bitmap result = BlankBitmap(source.width + 2, source.height + 2);
    const std::size_t rowSize = source.width * PixelSize;
    for (int y = 0; y < result.height; ++y) {
        // A source of height 3 gives rows 0, 0, 1, 2, 2. It needs at least one pixel each way.
        const auto* from = PixelAt(source, 0, std::clamp(y - 1, 0, source.height - 1));
        std::uint8_t* to = std::copy_n(from, PixelSize, PixelAt(result, 0, y));
        to = std::copy_n(from, rowSize, to);
        std::copy_n(from + rowSize - PixelSize, PixelSize, to);
    }
    return result;
}

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t at = AlphaChannel; at < bitmap.pixels.size(); at += PixelSize) {
        if (bitmap.pixels[at] != 255) return false;
    }
    return true;
}

// Written here over zlib because photos are stored during play, and stb is slow at it.
std::string EncodePng(const Bitmap& bitmap) {
    const auto rows = FilteredRows(bitmap);
    // The worst case to reserve; compress2 then sets size to the bytes it used.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(),
                  Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("Cannot compress a picture");
    }
    packed.resize(size);

    std::string header;
    AppendBigEndian(header, bitmap.width);
    AppendBigEndian(header, bitmap.height);
    header += {8, 6, 0, 0, 0};  // Eight bits a channel, RGBA, not interlaced.
    std::string png(PngSignature);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

Bitmap DecodePng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = Narrow(bytes.size());
    int width = 0;
    int height = 0;
    // stb reads other formats too, hence the signature test. The sides come from the header alone,
    // so an oversized picture is refused before its pixels are unpacked.
    const bool plausible = bytes.starts_with(PngSignature) &&
                           stbi_info_from_memory(data, size, &width, &height, nullptr) &&
                           std::max(width, height) <= LargestPngSide;
    const std::unique_ptr<stbi_uc, void (*)(void*)> straight(
        plausible ? stbi_load_from_memory(data, size, &width, &height, nullptr, PixelSize)
                  : nullptr,
        stbi_image_free);
    if (!straight) throw std::runtime_error("The picture is not a readable PNG");

    Bitmap bitmap{width, height, {straight.get(), straight.get() + PixelSize * width * height}};
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += PixelSize) {
        std::uint8_t* pixel = &bitmap.pixels[at];
        if (pixel[AlphaChannel] == 255) continue;
        for (std::size_t channel = 0; channel < AlphaChannel; ++channel) {
            pixel[channel] = (pixel[channel] * pixel[AlphaChannel] + 127) / 255;
        }
    }
    return bitmap;
}

}
