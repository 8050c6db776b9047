#include "engine/render/inked_areas.h"

namespace quorral::inline engine {
namespace {

constexpr int Tile = 16;
/// In pixels: below this, more triangles cost more than the pixels that they spare.
constexpr int LeastSaving = 96 * 96;

/// Also looks one pixel around the tile, which is as far as filtering reaches.
bool HasInk(const Bitmap& bitmap, int left, int top) {
    const int from = std::max(left - 1, 0);
    const int to = std::min(left + Tile + 1, bitmap.width);
    for (int y = std::max(top - 1, 0); y < std::min(top + Tile + 1, bitmap.height); ++y) {
        const std::uint8_t* row = &bitmap.pixels[std::size_t{4} * y * bitmap.width];
        std::uint8_t ink = 0;
        for (int at = 4 * from; at < 4 * to; ++at) ink |= row[at];
        if (ink != 0) return true;
    }
    return false;
}

/// A run that lies right under one of its own width lengthens that.
void AddRun(std::vector<PixelRect>& areas, const PixelRect& run) {
    const auto above = std::ranges::find_if(areas, [&](const PixelRect& area) {
        return area.x == run.x && area.width == run.width && area.y + area.height == run.y;
    });
    if (above == areas.end()) return areas.push_back(run);
    above->height += run.height;
}

}

std::vector<Rect> InkedAreas(const Bitmap& bitmap) {
    int saving = bitmap.width * bitmap.height;
    if (saving < LeastSaving) return {};
    std::vector<PixelRect> areas;
    for (int top = 0; top < bitmap.height; top += Tile) {
        const int height = std::min(Tile, bitmap.height - top);
        for (int right = 0; right < bitmap.width; right += Tile) {
            const int left = right;
            while (right < bitmap.width && HasInk(bitmap, right, top)) right += Tile;
            const int width = std::min(right, bitmap.width) - left;
            if (width > 0) AddRun(areas, {left, top, width, height});
            saving -= width * height;
        }
    }
    if (saving < LeastSaving) return {};

    const auto fraction = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / bitmap.width,
                    1 - static_cast<float>(y) / bitmap.height};
    };
    std::vector<Rect> fractions;
    for (const auto& [x, y, width, height] : areas) {
        fractions.push_back({fraction(x, y + height), fraction(x + width, y)});
    }
    return fractions;
}

}
