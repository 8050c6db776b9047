/*
 * Renders small scenes through the whole engine and checks the pixels and the number of draw
 * calls. A test hands Shoot a function that fills a DrawList; the fixture's Sketch node runs it
 * over a black canvas, and the screenshot lands in picture, where At and CountOf look at it.
 * Positions are canvas units with the origin in the middle and y upwards, so At converts them to
 * pixels. Each Shoot replaces picture, so a test that compares two frames has to copy the first.
 */
#include "engine/assets/page_codec.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

using Rgb = std::array<int, 3>;

// A part of a picture is given in shares of its size, with y = 0 at its bottom.
constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};

// Allows each channel to be 3 levels off, for the rounding that blending and blurring bring.
MATCHER_P(IsAbout, expected, "") {
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 3; });
}

constexpr Rect Square(Vec2 center, float reach) {
    return {center - Vec2::Uniform(reach), center + Vec2::Uniform(reach)};
}

Paint Colored(Rgb rgb, float alpha = 1) {
    return {{}, {rgb[0] / 255.f, rgb[1] / 255.f, rgb[2] / 255.f, alpha}};
}

/// Red above blue.
Sprite Flag(int side = 16) {
    Bitmap bitmap = BlankBitmap(side, side);
    for (int pixel = 0; pixel < side * side; ++pixel) {
        // Rows run from the top, so the first half of the pixels is the upper half. With a side of
        // 16, pixels 0 to 127 get red and 128 to 255 get blue.
        bitmap.pixels[pixel * 4 + (pixel < side * side / 2 ? 0 : 2)] = 255;
        bitmap.pixels[pixel * 4 + 3] = 255;
    }
    return Sprite::FromPixels("flag", bitmap);
}

class Sketch : public Graphic {
public:
    // Calls draw unchecked, so it must be set before a frame is rendered; an empty std::function
    // throws.
    void Draw(DrawList& list, const Rect&, const Paint&) override { draw(list); }
    bool DrawsBeyondRect() const override { return true; }

    std::function<void(DrawList&)> draw;
};

class RendererTest : public EngineTest {
protected:
    /// Draws on black.
    void Shoot(const std::function<void(DrawList&)>& draw) {
        _sketch.draw = [&](DrawList& list) {
            // Gives blending a known base and makes black stand for whatever a test leaves
            // undrawn.
            Fill(list, GetScreen().CanvasRect(), Colored(Black));
            draw(list);
        };
        picture = host.Screenshot();
    }

    static void Fill(DrawList& list, const Rect& rect, const Paint& paint) {
        // The sprite is white, so the paint's colour comes out as it is.
        list.Quad(Sprite::Get("Kit/white"), rect, Whole, paint);
    }

    Rgb At(Vec2 world) const {
        const Vec2 pixel = GetScreen().ToPixel(world);
        const int index = static_cast<int>(pixel.y) * picture.width + static_cast<int>(pixel.x);
        // Reading through at makes a point beyond the end of the picture throw instead of giving a
        // stray colour.
        return {picture.pixels.at(index * 4), picture.pixels.at(index * 4 + 1),
                picture.pixels.at(index * 4 + 2)};
    }

    // Counts exact matches of the three colour channels, so blended edge pixels are left out. All
    // pixels less the black ones give the area that was drawn.
    int CountOf(Rgb rgb) const {
        int count = 0;
        for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
            count += std::equal(rgb.begin(), rgb.end(), pixel);
        }
        return count;
    }

    Bitmap picture;

private:
    Sketch& _sketch = Build(R"(<Node anchor="stretch"/>)").Add<Sketch>();
};

TEST_F(RendererTest, DrawsUprightAndBlendsByMaterial) {
    const Sprite flag = Flag();
    Shoot([&](DrawList& list) {
        list.Quad(flag, Square({0, 600}, 100), Whole, {});
        // Takes the lower 40 percent of the flag, which is all blue, and stretches it over the
        // square, so even a point near the top is blue.
        list.Quad(flag, Square({300, 600}, 100), {{0, 0}, {1, 0.4f}}, {});
        Fill(list, Square({0, 0}, 400), Colored(Red));
        // Half green over the red square gives 127.5 in both channels, hence about 128, 128, 0.
        Fill(list, Square({-300, 0}, 50), Colored(Green, 0.5f));
        Paint paint = Colored(Green);
        // Adds to the red below instead of covering it, so the middle turns yellow.
        paint.material = Material::Additive;
        Fill(list, Square({0, 0}, 50), paint);
        // Turns the green into a gray with the same value, about 150, in all three channels.
        paint.material = Material::Grayscale;
        Fill(list, Square({300, 0}, 50), paint);
    });
    EXPECT_EQ(At({0, 650}), Red);
    EXPECT_EQ(At({0, 550}), Blue);
    EXPECT_EQ(At({300, 680}), Blue);
    EXPECT_THAT(At({-300, 0}), IsAbout(Rgb{128, 128, 0}));
    EXPECT_THAT(At({0, 0}), IsAbout(Rgb{255, 255, 0}));
    EXPECT_THAT(At({300, 0}), IsAbout(Rgb{150, 150, 150}));
}

TEST_F(RendererTest, ClipsTurnedShapesWithoutStretchingThem) {
    const Sprite flag = Flag();
    Shoot([&](DrawList& list) {
        list.SetClip({{-100, -100}, {300, 100}});
        // A quarter turn brings the flag's red upper half to the left and the blue one to the
        // right.
        list.Quad(flag, Square({}, 400), Whole, {Transform::From({}, 90), {}});
    });
    EXPECT_EQ(At({-50, 0}), Red);
    EXPECT_EQ(At({50, 0}), Blue);
    // The clip is 400 by 200 units, at half a pixel per unit here. The larger square must fill
    // exactly that, with no edge pixels lost or added.
    EXPECT_EQ(picture.width * picture.height - CountOf(Black), 200 * 100);
}

TEST_F(RendererTest, MasksNestInvertAndEnd) {
    Shoot([&](DrawList& list) {
        list.BeginMask();
        list.Quad(Sprite::Get("Kit/circle"), Square({}, 400), Whole, {});
        list.EndMask();
        // The second mask lies within the first, so red shows only in the right half of the
        // circle.
        list.BeginMask();
        Fill(list, {{0, -900}, {500, 900}}, {});
        list.EndMask();
        Fill(list, Square({}, 500), Colored(Red));
        Paint outside = Colored(Green);
        // Paints where the inner mask is not, but still within the outer one: green fills the left
        // half of the circle, and the corner at -380, -380 stays black.
        outside.outsideMask = true;
        Fill(list, Square({}, 500), outside);
        // Ends the inner mask alone, so blue spans both halves of the circle.
        list.PopMask();
        Fill(list, {{-500, 200}, {500, 500}}, Colored(Blue));
        list.PopMask();
        Fill(list, Square({0, -700}, 50), Colored(Red));
    });
    EXPECT_EQ(At({200, 0}), Red);
    EXPECT_EQ(At({-200, 0}), Green);
    EXPECT_EQ(At({100, 250}), Blue);
    EXPECT_EQ(At({-100, 250}), Blue);
    EXPECT_EQ(At({380, 380}), Black);
    EXPECT_EQ(At({-380, -380}), Black);
    EXPECT_EQ(At({0, -700}), Red);
}

TEST_F(RendererTest, AtlasesTextAndClipsShareOneDrawCall) {
    const TextLayout text("Quorral", {}, {400, 100});
    Shoot([&](DrawList& list) {
        float reach = 60;
        for (const char* name : {"Icons/money", "Kit/close", "Icons/key"}) {
            // The reach grows to 80, 100 and 120, so each sprite and text has a clip of its own,
            // and still nothing may split the draw call.
            list.SetClip(Square({}, reach += 20));
            list.Quad(Sprite::Get(name), Square({}, 80), Whole, {});
            list.Text(text, {}, {});
        }
    });
    EXPECT_EQ(host.DrawCalls(), 1);
}

TEST_F(RendererTest, AnOpaqueBackgroundDropsWhatItHidesAndLeavesTheSideBars) {
    // Much wider than the canvas, which leaves bars at both sides that the huge quad must not
    // reach.
    host.Resize(1200, 600);
    const Sprite flag = Flag();
    Shoot([&](DrawList& list) { list.Quad(flag, Square({}, 5000), Whole, {}); });
    EXPECT_EQ(host.DrawCalls(), 1);
    EXPECT_EQ(At({0, 900}), Red);
    EXPECT_NE(At({1500, 900}), Red);

    // At half opacity the flag hides nothing, so the black below must be drawn and darkens the red
    // to 128.
    Shoot([&](DrawList& list) { list.Quad(flag, Square({}, 5000), Whole, {{}, {1, 1, 1, 0.5f}}); });
    EXPECT_THAT(At({0, 900}), IsAbout(Rgb{128, 0, 0}));
}

TEST_F(RendererTest, AnAtlasTellsWhichLargePicturesAreOpaque) {
    // Both are solid red, but only the index says so of the first.
    constexpr int Side = 512;
    std::vector<std::uint8_t> red(std::size_t{4} * Side * Side, 0);
    for (std::size_t pixel = 0; pixel < red.size(); pixel += 4) red[pixel] = red[pixel + 3] = 255;
    const std::vector<std::uint8_t> page = EncodePage(Side, Side, red);
    host.assets.Put("atlases/Solid.0.page", std::string(page.begin(), page.end()));
    host.assets.Put("atlases/Solid.json", R"({"pages":[{"file":"Solid.0.page"}],"sprites":{
        "marked":{"page":0,"rect":[0,0,512,512],"size":[512,512],"border":[0,0,0,0],"opaque":true},
        "unmarked":{"page":0,"rect":[0,0,512,512],"size":[512,512],"border":[0,0,0,0]}}})");
    // The marked picture lets the black fill below it be dropped, which leaves one call. Without
    // the mark the fill is still drawn, and that makes two.
    for (const auto& [name, drawCalls] : {std::pair{"Solid/marked", 1}, {"Solid/unmarked", 2}}) {
        Shoot([&](DrawList& list) { list.Quad(Sprite::Get(name), Square({}, 5000), Whole, {}); });
        EXPECT_EQ(host.DrawCalls(), drawCalls) << name;
        EXPECT_EQ(At({}), Red) << name;
    }
}

TEST_F(RendererTest, TwoPassesBlurOnlyTheSpritesOwnArea) {
    const auto blur = [](Sprite source) {
        // The second pass takes the result of the first, so the two together blur in both
        // directions.
        const Sprite first = Sprite::BlurPass(source, 64, 64, Axis::Horizontal, 16);
        return Sprite::BlurPass(first, 64, 64, Axis::Vertical, 16);
    };
    const Sprite flag = blur(Flag(64));
    const Sprite white = blur(Sprite::Get("Kit/white"));
    Shoot([&](DrawList& list) {
        list.Quad(flag, Square({}, 320), Whole, {});
        list.Quad(white, Square({0, 600}, 100), Whole, Colored(Green));
    });
    // Colour near the outer edges must stay pure, so the blur may not mix in anything from beyond
    // the sprite.
    EXPECT_THAT(At({0, 310}), IsAbout(Red));
    EXPECT_THAT(At({0, -310}), IsAbout(Blue));
    // The 64 pixels span 640 units, so this point is 4 pixels above the border, close enough for
    // blue to have spread into the red.
    EXPECT_GT(At({0, 40})[2], 40);
    EXPECT_GT(At({0, -40})[0], 40);
    // Near a corner of the square, where anything taken in from around the white sprite in its
    // atlas would show.
    EXPECT_THAT(At({-96, 696}), IsAbout(Green));
}

TEST_F(RendererTest, TextShowsOutlineAndTagsAndStaysSharpInALargeWindow) {
    TextStyle style;
    style.fontSize = 200;
    style.outline = 12;
    style.outlineColor = {0, 0, 1, 1};
    // The alpha tag hides the third letter, and the colour tag after it must not bring it back, so
    // no green may appear.
    const TextLayout text("H<color=#FF0000>H</color><alpha=#00><color=#00FF00>H", style,
                          {900, 300});
    const auto solidShare = [&](int width) {
        host.Resize(width, width * 16 / 9);
        Shoot([&](DrawList& list) { list.Text(text, {-450, 0}, {}); });
        EXPECT_GT(CountOf(Red), 0);
        EXPECT_EQ(CountOf(Green), 0);
        const int solid = CountOf(Red) + CountOf(Blue) + CountOf({255, 255, 255});
        // The share of drawn pixels that have a pure colour. Letters merely enlarged would get
        // wider soft edges, so the share would not rise with the window.
        return static_cast<double>(solid) / (picture.width * picture.height - CountOf(Black));
    };
    const double small = solidShare(360);
    EXPECT_GT(solidShare(1080), std::max(small, 0.8));
}

TEST_F(RendererTest, APictureComesBackAfterItsSheetWasDropped) {
    const auto drawCoin = [&](DrawList& list) {
        list.Quad(Sprite::Get("Icons/money"), Square({}, 80), Whole, {});
    };
    Shoot(drawCoin);
    const Bitmap before = picture;
    TextStyle style;
    style.fontSize = style.minFontSize = 500;
    // Seven outline widths, from 2 to 26, each call for new large letters. The coin is in none of
    // these frames, so its place can be given up.
    for (style.outline = 2; style.outline < 30; style.outline += 4) {
        const TextLayout text("ABCDEFGHIJKLMNOPQRSTUVWXYZ", style, {900, 900});
        Shoot([&](DrawList& list) { list.Text(text, {}, {}); });
    }
    Shoot(drawCoin);
    EXPECT_TRUE(picture.pixels == before.pixels);
}

TEST_F(RendererTest, APictureInUseMovesOnToEachNewSheetUnchanged) {
    TextStyle style;
    style.fontSize = style.minFontSize = 500;
    std::optional<Bitmap> first;
    // Goes through 15 outline widths, from 2 to 58, with the coin in every frame, so it has to
    // move along whenever the sheet changes.
    for (style.outline = 2; style.outline < 60; style.outline += 4) {
        const TextLayout text("ABCDEFGHIJKL", style, {900, 900});
        // Each is shot twice, so that the frame after a change of sheets is seen too.
        for (const bool withText : {true, false}) {
            Shoot([&](DrawList& list) {
                list.Quad(Sprite::Get("Icons/money"), Square({}, 100), Whole, {});
                if (withText) list.Text(text, {}, {});
            });
        }
        // The second shot of the pair, without the text, is the one in picture here, so only
        // frames of the coin alone are compared.
        if (!first) first = picture;
        EXPECT_EQ(host.DrawCalls(), 1);
        const auto isClose = [](int a, int b) { return std::abs(a - b) <= 3; };
        EXPECT_TRUE(std::ranges::equal(picture.pixels, first->pixels, isClose));
    }
}

TEST_F(RendererTest, LargePicturesOfOneSizeTakeOverEachOthersTexturesUnmixed) {
    // Of 5 MB each, so that the budget holds two and a third is over it.
    const std::array<Rgb, 5> colors{Red, Green, Blue, Rgb{255, 255, 0}, Rgb{0, 255, 255}};
    std::vector<Sprite> pictures;
    for (const Rgb& color : colors) {
        // 1000 by 1250 pixels of 4 bytes are 5,000,000 bytes.
        Bitmap bitmap = BlankBitmap(1000, 1250);
        for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
            std::ranges::copy(color, bitmap.pixels.begin() + pixel);
            bitmap.pixels[pixel + 3] = 255;
        }
        pictures.push_back(Sprite::FromPixels("plain", std::move(bitmap)));
    }
    // Three in each frame, one to each third of the screen, and a frame without them between.
    for (std::size_t first = 0; first < 3 * colors.size(); first += 3) {
        Shoot([&](DrawList& list) {
            for (int third = 0; third < 3; ++third) {
                const Rect place{{-540.f + 360 * third, -960}, {-180.f + 360 * third, 960}};
                // Each third of the screen shows the matching third of its picture.
                const Rect part{{third / 3.f, 0}, {(third + 1) / 3.f, 1}};
                list.Quad(pictures[(first + third) % colors.size()], place, part, {});
            }
        });
        for (int third = 0; third < 3; ++third) {
            EXPECT_EQ(At({-360.f + 360 * third, 0}), colors[(first + third) % colors.size()])
                << "frame " << first / 3 << ", third " << third;
        }
        // An empty frame, in which none of the pictures is in use.
        Shoot([](DrawList&) {});
    }
}

TEST_F(RendererTest, APictureDrawnWithoutItsEmptyPartsLooksTheSame) {
    // Red in its upper left quarter only.
    constexpr int Side = 256;
    Bitmap bitmap = BlankBitmap(Side, Side);
    for (int pixel = 0; pixel < Side * Side / 2; ++pixel) {
        if (pixel % Side < Side / 2) bitmap.pixels[pixel * 4] = bitmap.pixels[pixel * 4 + 3] = 255;
    }
    const Sprite corner = Sprite::FromPixels("corner", bitmap);
    Shoot([&](DrawList& list) {
        // The part leaves out a quarter at the left and at the bottom. Red then fills the first
        // third of the width and the upper two thirds of the height, so its edges lie at x = -66.7
        // and y = -66.7, and the points below sit close to either side of them.
        list.Quad(corner, Square({}, 200), {{0.25f, 0.25f}, {1, 1}}, {});
    });
    EXPECT_EQ(At({-196, 196}), Red);
    EXPECT_EQ(At({-72, -60}), Red);
    EXPECT_EQ(At({-60, 0}), Black);
    EXPECT_EQ(At({-100, -72}), Black);
}

TEST_F(RendererTest, ADamagedPageIsReportedOnceAndDrawnAsNothing) {
    host.assets.Put("atlases/Bad.json", R"({"pages":[{"file":"Bad.0.page"}],"sprites":
        {"a":{"page":0,"rect":[0,0,8,8],"size":[8,8],"border":[0,0,0,0]}}})");
    host.assets.Put("atlases/Bad.0.page", "nonsense");
    const auto draw = [](DrawList& list) {
        list.Quad(Sprite::Get("Bad/a"), Square({}, 80), Whole, {});
    };
    Shoot(draw);
    // The damage is reported as an error of the renderer and does not throw out of Shoot, so the
    // rest of the frame is still drawn.
    EXPECT_TRUE(TakeError("Renderer"));
    Shoot(draw);
    EXPECT_EQ(At({}), Black);
}

}
}
