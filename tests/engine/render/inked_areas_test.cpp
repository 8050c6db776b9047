/*
 * Checks that the areas found around a bitmap's inked pixels cover them and their neighbours
 * without overlapping there.
 */
#include "engine/render/inked_areas.h"

#include <gtest/gtest.h>

namespace quorral {
namespace {

TEST(InkedAreasTest, HoldEachInkedPixelAndItsNeighboursExactlyOnce) {
    constexpr int Width = 203;
    constexpr int Height = 150;
    constexpr std::pair<int, int> Dots[] = {{0, 0}, {15, 16}, {32, 47}, {100, 70}, {202, 149}};
    Bitmap bitmap = BlankBitmap(Width, Height);
    // An alpha of 1 out of 255 already counts as ink.
    for (const auto& [x, y] : Dots) bitmap.pixels[(y * Width + x) * 4 + 3] = 1;

    const std::vector<Rect> areas = InkedAreas(bitmap);
    const auto timesHeld = [&](int x, int y) {
        // Rows count from the top but areas from the bottom, so y is turned over. Clamping brings
        // neighbours beyond an edge back inside.
        const Vec2 middle{(std::clamp(x, 0, Width - 1) + 0.5f) / Width,
                          1 - (std::clamp(y, 0, Height - 1) + 0.5f) / Height};
        return std::ranges::count_if(areas,
                                     [&](const Rect& area) { return area.Contains(middle); });
    };
    for (const auto& [x, y] : Dots) {
        for (int i = 0; i < 9; ++i) EXPECT_EQ(timesHeld(x + i % 3 - 1, y + i / 3 - 1), 1) << x;
    }
    EXPECT_EQ(timesHeld(180, 20), 0);
}

}
}
