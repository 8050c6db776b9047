// Tests on UTF-8 text.
#pragma once

#include <optional>
#include <string_view>

namespace quorral::inline core {

inline bool IsNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}

/// Whether every character is a decimal digit, of any script. True for the empty text.
bool IsNumeric(std::string_view text);

}
