/*
 * Resolves the shorthand in the cast's attributes: palette references with tones, braces within
 * text, and lists of words or numbers. Substitute finds the references and leaves them to Lookup,
 * which passes tones on to ApplyTone; Split and Numbers read plain lists and need no palette.
 * Unknown entries, unknown tones and unclosed braces throw.
 */
#include "bake/cast/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quorral::bake::cast {
namespace {

/// Each channel becomes channel * keep + add. Dark tones lose green first, which keeps them warm.
struct Tone {
    std::string_view name;
    std::array<float, 3> keep;
    std::array<float, 3> add;
};

constexpr Tone Tones[] = {
    {"light", {1.0f, 0.98f, 0.96f}, {36, 30, 32}},
    {"shade", {0.88f, 0.77f, 0.79f}, {0, 0, 6}},
    {"deep", {0.68f, 0.55f, 0.62f}, {0, 0, 8}},
    {"line", {0.50f, 0.33f, 0.38f}, {10, 4, 16}},
};

// Expects "#rrggbb". "#804020" in shade gives 128 * 0.88 = 113, 64 * 0.77 = 49 and 32 * 0.79 + 6 =
// 31, rounded, so "#71311f".
std::string ApplyTone(const std::string& colour, std::string_view name) {
    const Tone* tone = std::find_if(std::begin(Tones), std::end(Tones),
                                    [&](const Tone& each) { return each.name == name; });
    if (tone == std::end(Tones) || colour.size() != 7 || colour[0] != '#') {
        throw std::runtime_error(fmt::format("\"{}\" has no tone \"{}\"", colour, name));
    }
    std::string result = "#";
    for (size_t i = 0; i < 3; ++i) {
        const auto channel =
            static_cast<float>(std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16));
        const long value = std::lround(channel * tone->keep[i] + tone->add[i]);
        // Light can pass 255, as 255 + 36 does, and would print three digits; the tones subtract
        // nothing, so there is no lower limit.
        result += fmt::format("{:02x}", std::min(value, 255L));
    }
    return result;
}

}

std::string Lookup(const Palette& palette, std::string_view reference) {
    // Splitting at the last dot applies tones from left to right: "skin.shade.line" is the line
    // tone of the shaded skin.
    if (const size_t dot = reference.rfind('.'); dot != std::string_view::npos) {
        return ApplyTone(Lookup(palette, reference.substr(0, dot)), reference.substr(dot + 1));
    }
    if (reference.starts_with('#')) return std::string(reference);
    const auto found = palette.find(reference);
    if (found == palette.end()) {
        throw std::runtime_error(fmt::format("unknown palette entry \"{}\"", reference));
    }
    return found->second;
}

std::string Substitute(const Palette& palette, std::string_view text) {
    std::string result;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::runtime_error(fmt::format("unclosed brace in \"{}\"", text));
        }
        result += text.substr(0, open);
        result += Lookup(palette, text.substr(open + 1, close - open - 1));
        // The inserted value is already in the result, so braces within it are not expanded again.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::vector<float> Numbers(std::string_view text, std::vector<float> defaults) {
    const std::vector<std::string> words = Split(text);
    // Words beyond the defaults are kept: over 0 0, "5" reads as 5 0 and "5 6 7" as 5 6 7.
    defaults.resize(std::max(defaults.size(), words.size()));
    for (size_t i = 0; i < words.size(); ++i) defaults[i] = std::stof(words[i]);
    return defaults;
}

}
