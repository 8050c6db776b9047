/*
 * Texts are laid out with a style and a box, and the tests read the shaped result: line count,
 * font size, glyph positions, pictures and bounds. Many first measure a text without limits and
 * derive the box from that, so they do not depend on the widths of a particular typeface. The
 * fixture's style is shared by all calls in a test, so a change to it holds for every later Set.
 */
#include "engine/text/shaped_text.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

constexpr float Any = TextLayout::Unbounded;

class TextLayoutTest : public EngineTest {
protected:
    // Without a box the text has unlimited room, which gives its natural size.
    TextLayout::Shaped Set(std::string_view text, Vec2 box = {Any, Any}) {
        return TextLayout(text, style, box).Data();
    }

    TextStyle style;
};

TEST_F(TextLayoutTest, WrapsAtBlanksAndFitsTheBoxMeasuredFromIt) {
    const float width = Set("один два").size.x;
    // A box exactly as wide as the text must hold it; rounding in the comparison must not cause a
    // wrap.
    EXPECT_EQ(Set("один два", {width, Any}).lineCount, 1);
    // The lines are "один два", "один", an empty one and "два", so the blank line counts too.
    const auto wrapped = Set("один два один\n\nдва", {width, Any});
    EXPECT_EQ(wrapped.lineCount, 4);
    EXPECT_EQ(wrapped.fontSize, style.fontSize);
    // A box of the size just measured must not make the text shrink.
    EXPECT_EQ(Set("один два один\n\nдва", wrapped.size).fontSize, style.fontSize);
    EXPECT_EQ(Set("").size, Vec2{});
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndOverflowsLast) {
    style.outline = 4;
    const float width = Set("Championship").size.x;
    // Three quarters of the width are met by shrinking alone, and the outline goes along with the
    // letters: 4 * 0.75 = 3.
    const auto shrunk = Set("Championship", {width * 0.75f, 500});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.fontSize, 30, 0.5);
    EXPECT_NEAR(shrunk.outline, 3, 0.05);

    // At 0.3 of the width even the smallest size is too wide, so only now is the word split, and
    // it then fits on two lines.
    const auto split = Set("Championship", {width * 0.3f, 500});
    EXPECT_EQ(split.fontSize, style.minFontSize);
    EXPECT_EQ(split.lineCount, 2);
    EXPECT_FALSE(split.overflows);
    EXPECT_TRUE(Set("Championship", {0, 0}).overflows);
    // With wrapping off the word may not be split, so the same narrow box ends in an overflow.
    style.wrap = false;
    EXPECT_TRUE(Set("Championship", {width * 0.3f, 500}).overflows);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    // The room left over in the box is exactly how far the text moves between the bottom left and
    // top right corners.
    const Vec2 spare = Vec2{400, 200} - Set("Go").size;
    style.align = TextAlign::Left;
    style.verticalAlign = TextVerticalAlign::Bottom;
    const auto low = Set("Go", {400, 200});
    const Vec2 first = low.glyphs[0].pen;
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Top;
    const auto high = Set("Go", {400, 200});
    EXPECT_EQ(first.x, 0);
    // Heights grow upwards, so top alignment adds the spare height to the pen just as right
    // alignment adds the spare width.
    EXPECT_LT((high.glyphs[0].pen - first - spare).Length(), 0.01);
    // What the lines cover, for whatever must keep off the text.
    const auto distance = [](const Rect& a, const Rect& b) {
        return (a.min - b.min).Length() + (a.max - b.max).Length();
    };
    EXPECT_LT(distance(low.bounds, {{0, 0}, low.size}), 0.01);
    EXPECT_LT(distance(high.bounds, {spare, {400, 200}}), 0.01);
}

TEST_F(TextLayoutTest, TypingWithTheAlphaTagMovesNoLetter) {
    // The full text is the reference for where each letter belongs once everything is typed.
    const auto whole = Set("AVA water AVA", {150, 400});
    const auto typed = Set("AV<alpha=#00>A water AVA", {150, 400});
    // Letters made fully transparent yield no glyphs but still take part in the layout, so only
    // "A" and "V" are listed while the size stays that of the whole text.
    ASSERT_EQ(typed.glyphs.size(), 2u);
    EXPECT_EQ(typed.glyphs[1].pen, whole.glyphs[1].pen);
    EXPECT_EQ(typed.size, whole.size);
}

TEST_F(TextLayoutTest, AnInlineSpriteTakesRoomAndStaysWithItsNumber) {
    style.sprites = {Sprite::Get("Icons/money")};
    // The box is 5 too narrow for one line, yet the picture and its number must not be parted, so
    // the text has to shrink instead of wrapping.
    const auto price = Set("<sprite=0> 50", {Set("<sprite=0> 50").size.x - 5, Any});
    ASSERT_EQ(price.pictures.size(), 1u);
    EXPECT_EQ(price.lineCount, 1);
    EXPECT_GT(price.glyphs[0].pen.x, price.pictures[0].rect.max.x);
    // There is only sprite 0, so the number 7 gives no picture.
    EXPECT_TRUE(Set("<sprite=7>").pictures.empty());
}

TEST_F(TextLayoutTest, RightToLeftRunsBackwardsButItsNumbersDoNot) {
    // The typeface has no Hebrew, so the colours tell which glyph is which.
    const auto shaped = Set("<color=#FF0000>א</color>ב <color=#00FF00>1</color>2");
    ASSERT_EQ(shaped.glyphs.size(), 4u);
    EXPECT_EQ(shaped.glyphs[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shaped.glyphs[3].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextLayoutTest, WhatIsNoTagStaysText) {
    // Only complete, known tags go. The colour with just two digits, the unknown <b> and the lone
    // "<3" remain as text.
    EXPECT_EQ(StripTags("<color=#FF0000>a</color> <3 <b> <color=#12> <alpha=#80>1<2"),
              "a <3 <b> <color=#12> 1<2");
    // Each of the two broken bytes gets a glyph of its own next to the "a".
    EXPECT_EQ(Set("a\xff\xd0").glyphs.size(), 3u);
    style.richText = false;
    // With rich text off, all eight characters of the tag are shown.
    EXPECT_EQ(Set("</color>").glyphs.size(), 8u);
}

}
}
