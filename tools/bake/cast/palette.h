// The named values that a drawing is filled in with, and the tones derived from its colours.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::bake::cast {

using Palette = std::map<std::string, std::string, std::less<>>;

/// Resolves "name", "name.tone" or "#rrggbb.tone"; the tones are light, shade, deep and line.
std::string Lookup(const Palette& palette, std::string_view reference);

/// Replaces every "{reference}" in the text.
std::string Substitute(const Palette& palette, std::string_view text);

/// Splits at the separator and drops empty pieces.
std::vector<std::string> Split(std::string_view text, char separator = ' ');

/// Reads numbers separated by spaces over the given defaults.
std::vector<float> Numbers(std::string_view text, std::vector<float> defaults = {});

}
