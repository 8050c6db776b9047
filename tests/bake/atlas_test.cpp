/*
 * Draws small SVG sheets into a temporary art folder, bakes them, and checks the JSON index and
 * the page pixels read back from disk. Art, atlases and cache share one root per fixture, so a
 * second bake in a test meets the first one's cache. Files must be drawn before the bake that is
 * to see them.
 */
#include "bake/atlas.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bake/art_reader.h"
#include "bake/image.h"

namespace quorral::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AtlasBake : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(_root); }

    void Draw(const std::string& file, const std::string& svg) {
        WriteFile(_root / "art" / file, svg);
    }

    void DefineInk(const std::string& colour) {
        Draw("_defs.svg", "<svg><style>.ink { fill: " + colour + " }</style></svg>");
    }

    nlohmann::json Bake() {
        BakeAtlases(ReadArt(_root).sprites, _root / "atlases", Cache(_root / "cache"));
        return nlohmann::json::parse(ReadFile(_root / "atlases/Kit.json"))["sprites"];
    }

    std::vector<uint8_t> PixelAt(int x, int y) {
        return Crop(FromPageFile(ReadFile(_root / "atlases/Kit.0.page")), {x, y, 1, 1}).pixels;
    }

private:
    // The process id keeps test processes that run at once out of each other's folder.
    fs::path _root = fs::path(testing::TempDir()) / ("quorral-bake-" + std::to_string(getpid()));
};

TEST_F(AtlasBake, ExtrudesSpritesAndFollowsSharedDefinitions) {
    DefineInk("#f00");
    Draw("Kit/sheet.svg", R"(<svg data-sheet="" data-scale="2">
        <svg id="box" width="8" height="6" data-border="1 2 3 4">
          <rect width="8" height="6" class="ink"/></svg></svg>)");
    const auto box = Bake()["box"];
    EXPECT_THAT(box["size"].get<std::vector<int>>(), ElementsAre(8, 6));
    EXPECT_THAT(box["border"].get<std::vector<int>>(), ElementsAre(1, 2, 3, 4));
    const std::vector<int> rect = box["rect"];
    EXPECT_EQ(rect[2], 16);
    // Diagonally outside the rect's corner, so red here means the edge is extruded around corners
    // too.
    EXPECT_THAT(PixelAt(rect[0] - 1, rect[1] + rect[3]), ElementsAre(255, 0, 0, 255));

    // The sheet is unchanged, so a cache keyed on it alone would leave the box red.
    DefineInk("#00f");
    Bake();
    EXPECT_THAT(PixelAt(rect[0], rect[1]), ElementsAre(0, 0, 255, 255));
}

TEST_F(AtlasBake, MarksTheSpritesWithoutATransparentPixel) {
    // The circle leaves its corners empty; the faint square covers every pixel, but at 0.9 opacity
    // none is fully opaque.
    Draw("Kit/sheet.svg", R"(<svg data-sheet="">
        <svg id="square" width="8" height="8"><rect width="8" height="8" fill="#0f0"/></svg>
        <svg id="dot" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#0f0"/></svg>
        <svg id="faint" width="8" height="8"><rect width="8" height="8" fill="#0f0" opacity=".9"/></svg></svg>)");
    const auto sprites = Bake();
    EXPECT_EQ(sprites["square"]["opaque"], true);
    EXPECT_EQ(sprites["dot"]["opaque"], false);
    EXPECT_EQ(sprites["faint"]["opaque"], false);
}

TEST_F(AtlasBake, AnErrorNamesTheFile) {
    for (const char* svg : {"<svg><g></svg>", "<svg><g/></svg>",
                            R"(<svg width="4" height="4"><use href="#missing"/></svg>)",
                            R"(<svg width="4" height="4" data-border="1"/>)"}) {
        // Each round overwrites the same file, so one mistake at a time is on disk.
        Draw("Kit/bad.svg", svg);
        EXPECT_THAT([&] { Bake(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Kit/bad.svg")));
    }
}

}
}
