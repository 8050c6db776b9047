/*
 * Reads the text from the left through one shrinking view: ParseRichText lets TakeTag try first
 * and takes a single character when there is no tag. Color and alpha tags change the state that
 * later characters copy, while a sprite tag adds a character of its own. Characters and looks grow
 * together, so one index serves both. StripTags shares TakeTag, so the two agree on what a tag is.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "engine/text/text_layout.h"

namespace quorral::inline engine {
namespace {

constexpr char32_t SpriteCharacter = 0xFFFC;
constexpr char32_t BadCharacter = 0xFFFD;

struct Tag {
    enum Kind { BeginColor, EndColor, Alpha, InlineSprite };

    Kind kind;
    /// RRGGBBAA, AA or the sprite's number.
    std::uint32_t value = 0;
};

/// The number that follows the prefix and fills the rest of the text.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view text, int base) {
    if (!text.starts_with(prefix)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + prefix.size(), end, value, base);
    // No digits or a number past 32 bits is an error, and a foreign character stops the parse
    // early, so "sprite=3x" fails the test for the end.
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Tag> ReadTagBody(std::string_view body) {
    constexpr std::string_view ColorPrefix = "color=#";
    if (body == "/color") return Tag{Tag::EndColor};
    // Goes back to opaque, not to an earlier alpha: unlike colors, alphas do not nest.
    if (body == "/alpha") return Tag{Tag::Alpha, 0xff};
    if (const auto value = NumberAfter(ColorPrefix, body, 16)) {
        // The value alone cannot tell RRGGBB from RRGGBBAA, so the digits are counted. Six gain an
        // opaque alpha: ff8000 becomes ff8000ff.
        const auto digits = body.size() - ColorPrefix.size();
        if (digits == 6) return Tag{Tag::BeginColor, *value << 8 | 0xff};
        if (digits == 8) return Tag{Tag::BeginColor, *value};
    }
    if (const auto value = NumberAfter("alpha=#", body, 16)) return Tag{Tag::Alpha, *value};
    if (const auto value = NumberAfter("sprite=", body, 10)) return Tag{Tag::InlineSprite, *value};
    return std::nullopt;
}

/// Removes a tag from the start of the text, if there is one.
std::optional<Tag> TakeTag(std::string_view& text) {
    const auto end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) return std::nullopt;
    const auto tag = ReadTagBody(text.substr(1, end - 1));
    // An unknown tag leaves the text untouched, so its "<" is then read as an ordinary character.
    if (tag) text.remove_prefix(end + 1);
    return tag;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length; a single one marks a continuation byte,
    // which cannot come first.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return BadCharacter;
    // E2 82 AC has length 3: the mask 0x0f keeps 2, and two steps of six bits give 0x20AC.
    char32_t character = first & 0x7f >> length;
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is not taken, so it starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return BadCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character > 0x10FFFF ? BadCharacter : character;
}

float Channel(std::uint32_t value, int shift) {
    return (value >> shift & 0xff) / 255.f;
}

}

RichText ParseRichText(std::string_view text, bool readTags) {
    RichText result;
    std::vector<Color> colors;
    float alpha = 1;
    const auto append = [&](char32_t character, std::optional<int> sprite) {
        result.characters += character;
        result.looks.push_back(
            {colors.empty() ? std::nullopt : std::optional(colors.back()), alpha, sprite});
    };
    while (!text.empty()) {
        const auto tag = readTags ? TakeTag(text) : std::nullopt;
        if (!tag) {
            const char32_t character = TakeCharacter(text);
            // Dropping carriage returns leaves one newline per Windows line end; a tab turned into
            // a space can be wrapped at.
            if (character != '\r') append(character == '\t' ? ' ' : character, std::nullopt);
            continue;
        }
        const std::uint32_t value = tag->value;
        switch (tag->kind) {
            case Tag::BeginColor:
                colors.push_back(
                    {Channel(value, 24), Channel(value, 16), Channel(value, 8), Channel(value, 0)});
                break;
            case Tag::EndColor:
                if (!colors.empty()) colors.pop_back();
                break;
            case Tag::Alpha: alpha = Channel(value, 0); break;
            case Tag::InlineSprite: append(SpriteCharacter, value); break;
        }
    }
    return result;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        // Bytes are copied undecoded: no byte of a longer UTF-8 sequence equals "<", so none is
        // mistaken for a tag.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}
