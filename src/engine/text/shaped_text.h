// What stands behind a TextLayout, for the renderer.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/text/text_layout.h"

namespace quorral::inline engine {

/// Positions are in canvas units from the lower left corner of the box.
struct TextLayout::Shaped {
    struct Glyph {
        std::uint32_t index;
        Vec2 pen;
        std::optional<Color> color;
        float alpha;
    };
    struct Picture {
        Sprite sprite;
        Rect rect;
        float alpha;
    };

    std::vector<Glyph> glyphs;
    std::vector<Picture> pictures;
    /// After shrinking.
    float fontSize = 0;
    float outline = 0;
    Color outlineColor;
    Vec2 size;
    /// Where the lines lie in the box.
    Rect bounds;
    int lineCount = 0;
    bool overflows = false;
};

}
