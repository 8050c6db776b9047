/*
 * Checks sprites from their atlas entry down to their pixels. Some tests use the art in the host's
 * assets, while others put in their own index or build a bitmap by hand. Pixel tests compare with
 * a whole picture read beforehand.
 */
#include "engine/assets/sprite.h"

#include "support/engine_test.h"

namespace quorral {
namespace {

using SpriteTest = EngineTest;

// The index alone answers for name, size and border; its page file is not put into the assets, so
// only reading the pixels fails.
TEST_F(SpriteTest, IsFoundByNameWithoutItsPixels) {
    host.assets.Put("atlases/A/B.json", R"({"pages":[{"file":"missing.page"}],"sprites":
        {"c":{"page":0,"rect":[0,0,20,10],"size":[40,20],"border":[1,2,3,4]}}})");
    const Sprite sprite = Sprite::Get("A/B/c");
    EXPECT_EQ(sprite, SpriteAtlas("A/B").GetSprite("c"));
    EXPECT_EQ(sprite.Size(), (Vec2{40, 20}));
    EXPECT_EQ(sprite.Border(), (Insets{1, 2, 3, 4}));
    EXPECT_THROW(sprite.ReadPixels(), std::runtime_error);
    for (const char* missing : {"A/B/d", "A/c", "c", ""}) EXPECT_FALSE(Sprite::Find(missing));
}

TEST_F(SpriteTest, PixelsSurviveBeingAPng) {
    const Bitmap coin = Sprite::Get("Icons/money").ReadPixels();
    const std::string png = EncodePng(coin);
    const Bitmap copy = Sprite::FromPixels("copy", DecodePng(png)).ReadPixels();
    EXPECT_EQ(copy.width, coin.width);
    EXPECT_TRUE(copy.pixels == coin.pixels);
    EXPECT_THROW(DecodePng(png.substr(0, png.size() / 2)), std::runtime_error);
    EXPECT_THROW(DecodePng(""), std::runtime_error);
}

TEST_F(SpriteTest, PartsOfAPageReadInAnyOrderEqualTheWhole) {
    const Bitmap coin = Sprite::Get("Icons/money").ReadPixels();
    const auto bytes = EncodePage(coin.width, coin.height, coin.pixels);
    PageReader reader(bytes);
    // The tops jump back, as from 70 to 5, so one reader must return to rows above those it has
    // read.
    for (const int top : {70, 5, 140, 64, 31, 128}) {
        const Bitmap part = reader.Read({40, top, 50, 20});
        for (int y = 0; y < part.height; ++y) {
            const auto* row = &part.pixels[y * part.width * 4];
            const auto* original = &coin.pixels[((top + y) * coin.width + 40) * 4];
            ASSERT_TRUE(std::equal(row, row + part.width * 4, original)) << top << " + " << y;
        }
    }
    // Starting at column 1 with the full width runs one column past the right edge.
    EXPECT_THROW(reader.Read({1, 0, coin.width, 1}), std::runtime_error);
}

TEST(BitmapTest, HalvingAveragesAndKeepsAnOddEdge) {
    const Bitmap row{3, 1, {0, 10, 255, 255, 100, 30, 0, 255, 7, 8, 9, 10}};
    // The first two pixels average to 50, 20, 127.5 rounded up to 128, and 255; the third has no
    // partner and stays as it is.
    EXPECT_THAT(Halve(row).pixels, testing::ElementsAre(50, 20, 128, 255, 7, 8, 9, 10));
}

}
}
