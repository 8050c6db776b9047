// The game's one typeface: turns characters into glyphs, and glyphs into pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace quorral::inline engine {

/// Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t glyph;
    /// The index of the first character that it stands for.
    std::uint32_t character;
    float advance;
    Vec2 offset;
};

struct GlyphImage {
    /// White, with a transparent frame; empty for a glyph without ink.
    Bitmap bitmap;
    /// Where it lies from the pen, in pixels, y up.
    Rect bounds;
};

class Font {
public:
    Font();
    ~Font();

    /// The glyphs of one paragraph from left to right, whichever way it is read. The answer
    /// holds until the next call.
    const std::vector<ShapedGlyph>& Shape(const std::u32string& paragraph);
    /// With an outline above zero, the glyph grown by that many pixels all round.
    GlyphImage Rasterize(std::uint32_t glyph, float pixelsPerEm, float outline);

    /// In ems.
    float LineHeight() const;

private:
    struct Libraries;

    std::unique_ptr<Libraries> _libraries;
    std::unordered_map<std::u32string, std::vector<ShapedGlyph>> _shaped;
};

}
