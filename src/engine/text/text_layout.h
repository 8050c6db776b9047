// A text shaped, wrapped and aligned in a box, ready to be measured or drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/math.h"

namespace quorral::inline engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Sizes are in canvas units.
struct TextStyle {
    float fontSize = 40;
    /// The text shrinks down to this size to fit its box.
    float minFontSize = 20;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// A factor on the font's own line height.
    float lineSpacing = 1;
    /// The outline's width at `fontSize`; it shrinks with the text.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Whether <color=#RRGGBB>, </color>, <alpha=#AA> and <sprite=N> are read as tags.
    bool richText = true;
    /// What <sprite=N> stands for.
    std::vector<Sprite> sprites;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    /// A side of the box that is `Unbounded` takes the text's own size.
    static constexpr float Unbounded = 1e9f;

    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The size that the lines take.
    Vec2 Size() const;
    /// Where the lines lie in the box, from its bottom left.
    Rect Bounds() const;
    /// Whether the text is larger than its box even at the smallest size.
    bool Overflows() const;

    struct Shaped;
    const Shaped& Data() const { return *_shaped; }

private:
    std::shared_ptr<const Shaped> _shaped;
};

/// The text without its tags.
std::string StripTags(std::string_view text);

}
