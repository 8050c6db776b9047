// Reads a label's text: its characters, and what its inline tags make of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quorral::inline engine {

struct CharacterLook {
    /// In place of the label's own.
    std::optional<Color> color;
    float alpha = 1;
    /// The number of the inline sprite that stands here.
    std::optional<int> sprite;
};

struct RichText {
    /// A sprite is U+FFFC; bytes that are not UTF-8 become U+FFFD.
    std::u32string characters;
    std::vector<CharacterLook> looks;
};

/// What only looks like a tag stays text.
RichText ParseRichText(std::string_view text, bool readTags);

}
