/*
 * Turns a styled text into positioned glyphs and sprites. Typesetter parses and shapes the text
 * once, in ems, so trying another size only means breaking the same advances against another
 * width. TextLayout's constructor has FittingSize search for a size, then Set breaks the lines
 * again at that size and places them; the accessors read the stored result. Break, Extent and Fits
 * serve both passes, so measuring and placing follow the same rules.
 */
#include "engine/text/text_layout.h"

#include <numeric>

#include "engine/base/service.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_text.h"

namespace quorral::inline engine {
namespace {

// Lengths in this file are in ems unless they are called sizes or boxes.

/// How far above the baseline the eye sees the middle of a line.
constexpr float OpticalMiddle = 0.36f;
constexpr float SpriteHeight = 1.15f;
/// In canvas units: lets a text fit the box that was measured from it.
constexpr float Tolerance = 0.05f;
// Each step halves the range: between 20 and 40, seven leave an error of about 0.16.
constexpr int ShrinkSteps = 7;

struct Line {
    /// Characters, without the blanks at which it was broken.
    std::size_t begin;
    std::size_t end;
    float width;
};

/// A shaped text that can be broken into lines at any size.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style)
        : _style(style),
          _text(ParseRichText(text, style.richText)),
          _advances(_text.characters.size()),
          _lineHeight(Service<Font>().LineHeight()) {
        const std::u32string& characters = _text.characters;
        for (std::size_t begin = 0; begin < characters.size();) {
            // The last paragraph has no newline, so npos is cut to the end. Newlines are not
            // shaped and keep an advance of 0.
            const std::size_t end = std::min(characters.find('\n', begin), characters.size());
            ShapeParagraph(begin, end);
            begin = end + 1;
        }
    }

    /// The largest size at which the text fits with its words whole, or else the smallest.
    float FittingSize(Vec2 box) const {
        // Words stay whole here, so one that is wider than the box makes the size fail instead of
        // being cut.
        const auto fits = [&](float size) { return Fits(Break(box.x / size, false), size, box); };
        float large = _style.fontSize;
        float small = std::clamp(_style.minFontSize, std::min(1.f, large), large);
        if (fits(large)) return large;
        for (int step = 0; step < ShrinkSteps; ++step) {
            // `large` has failed the test; `small` has passed it or is the untested minimum. If 30
            // fits between 20 and 40, 35 is next.
            const float middle = (small + large) / 2;
            (fits(middle) ? small : large) = middle;
        }
        return small;
    }

    TextLayout::Shaped Set(float size, Vec2 box) const {
        const std::vector<Line> lines = Break(box.x / size, true);
        TextLayout::Shaped shaped;
        shaped.fontSize = size;
        shaped.outline = _style.outline * size / _style.fontSize;
        shaped.outlineColor = _style.outlineColor;
        shaped.size = Extent(lines) * size;
        shaped.lineCount = static_cast<int>(lines.size());
        shaped.overflows = !Fits(lines, size, box);

        // An unbounded side has no space to share out; taking the text's own size keeps the
        // offsets below from becoming huge.
        if (box.x >= TextLayout::Unbounded) box.x = shaped.size.x;
        if (box.y >= TextLayout::Unbounded) box.y = shaped.size.y;
        // Left, Center and Right count 0, 1 and 2 and so give 0, 0.5 and 1, the share of the free
        // space that goes before the text. The order of the enumerators matters.
        const float across = static_cast<int>(_style.align) / 2.f;
        const float down = static_cast<int>(_style.verticalAlign) / 2.f;
        const float top = box.y - (box.y - shaped.size.y) * down;
        const float left = (box.x - shaped.size.x) * across;
        shaped.bounds = {{left, top - shaped.size.y}, {left + shaped.size.x, top}};
        // From the top to the middle of the first line, then on to its baseline: a line height of
        // 1.2 at size 10 puts it 9.6 below the top.
        float baseline = top - (_lineHeight / 2 + OpticalMiddle) * size;
        for (const Line& line : lines) {
            SetLine(line, {(box.x - line.width * size) * across, baseline}, shaped);
            baseline -= _lineHeight * _style.lineSpacing * size;
        }
        return shaped;
    }

private:
    void ShapeParagraph(std::size_t begin, std::size_t end) {
        for (ShapedGlyph glyph :
             Service<Font>().Shape(_text.characters.substr(begin, end - begin))) {
            // Shape counts from the paragraph's start, the looks and advances from the text's.
            glyph.character += begin;
            if (const auto number = _text.looks[glyph.character].sprite) {
                const Vec2 size = SpriteOf(*number).Size();
                // The sprite's proportions replace the font's advance: 64 by 32 gives 1.15 * 64 /
                // 32 = 2.3 ems.
                glyph.advance = size.y > 0 ? SpriteHeight * size.x / size.y : 0;
            }
            // Added up, since one character can have several glyphs; one that shares another's
            // glyph keeps 0.
            _advances[glyph.character] += glyph.advance;
            _glyphs.push_back(glyph);
        }
    }

    Sprite SpriteOf(std::size_t number) const {
        return number < _style.sprites.size() ? _style.sprites[number] : Sprite();
    }

    Line LineOf(std::size_t begin, std::size_t end) const {
        while (end > begin && _text.characters[end - 1] == ' ') --end;
        return {begin, end, std::accumulate(_advances.data() + begin, _advances.data() + end, 0.f)};
    }

    /// A price's icon stays with its number.
    bool MayBreakBefore(std::size_t at) const {
        const std::u32string& characters = _text.characters;
        if (at < 2 || characters[at] == ' ') return false;
        if (characters[at - 1] == ' ') return !_text.looks[at - 2].sprite;
        // Allows a break inside "well-known" but not in " -5", where the hyphen follows a space.
        return characters[at - 1] == '-' && characters[at - 2] != ' ';
    }

    std::vector<Line> Break(float width, bool splitWords) const {
        const std::u32string& characters = _text.characters;
        // Divided by the full font size, the tolerance is worth no more than Tolerance at a
        // smaller size, so a line accepted here is not too wide for Fits.
        width += Tolerance / _style.fontSize;
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t lastChance = 0;
        float used = 0;
        for (std::size_t at = 0; at < characters.size(); ++at) {
            if (characters[at] == '\n') {
                lines.push_back(LineOf(begin, at));
                begin = at + 1;
                used = 0;
                continue;
            }
            if (MayBreakBefore(at)) lastChance = at;
            used += _advances[at];
            if (!_style.wrap || used <= width || characters[at] == ' ') continue;
            // With "abc def", 1 em a character and a width of 5, the "e" is too much: the line
            // ends before "d", and the next begins with "de" and 2 ems used. Without such a chance
            // the word is cut before `at` or, with splitWords off, left too wide for Fits to
            // refuse.
            const std::size_t end = lastChance > begin ? lastChance : splitWords ? at : begin;
            if (end == begin) continue;
            lines.push_back(LineOf(begin, end));
            begin = end;
            used = LineOf(begin, at + 1).width;
        }
        if (!characters.empty()) lines.push_back(LineOf(begin, characters.size()));
        return lines;
    }

    Vec2 Extent(const std::vector<Line>& lines) const {
        if (lines.empty()) return {};
        // The first line counts in full, later ones by the spacing: three lines of 1.2 at spacing
        // 0.5 take 2.4.
        Vec2 extent{0, _lineHeight * (1 + _style.lineSpacing * (lines.size() - 1))};
        for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
        return extent;
    }

    bool Fits(const std::vector<Line>& lines, float size, Vec2 box) const {
        const Vec2 taken = Extent(lines) * size;
        return lines.empty() || (taken.x <= box.x + Tolerance && taken.y <= box.y + Tolerance);
    }

    /// The glyphs are in drawing order already, so this serves both reading directions.
    void SetLine(const Line& line, Vec2 pen, TextLayout::Shaped& shaped) const {
        const float size = shaped.fontSize;
        for (const ShapedGlyph& glyph : _glyphs) {
            if (glyph.character < line.begin || glyph.character >= line.end) continue;
            const CharacterLook& look = _text.looks[glyph.character];
            if (look.sprite) {
                // Centers the sprite on the line's optical middle: its bottom lies 0.36 - 0.575 =
                // -0.215 ems from the baseline.
                const Vec2 corner = pen + Vec2{0, OpticalMiddle - SpriteHeight / 2} * size;
                const Rect rect{corner, corner + Vec2{glyph.advance, SpriteHeight} * size};
                if (const Sprite sprite = SpriteOf(*look.sprite)) {
                    shaped.pictures.push_back({sprite, rect, look.alpha});
                }
            } else if (look.alpha > 0 && _text.characters[glyph.character] != ' ') {
                shaped.glyphs.push_back(
                    {glyph.glyph, pen + glyph.offset * size, look.color, look.alpha});
            }
            pen.x += glyph.advance * size;
        }
    }

    // Held by reference, so the style must outlive the typesetter.
    const TextStyle& _style;
    RichText _text;
    /// By character.
    std::vector<float> _advances;
    std::vector<ShapedGlyph> _glyphs;
    float _lineHeight;
};

}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    const Typesetter typesetter(text, style);
    _shaped = std::make_shared<Shaped>(typesetter.Set(typesetter.FittingSize(box), box));
}

Vec2 TextLayout::Size() const {
    return _shaped->size;
}

Rect TextLayout::Bounds() const {
    return _shaped->bounds;
}

bool TextLayout::Overflows() const {
    return _shaped->overflows;
}

}
