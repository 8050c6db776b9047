// Tests on UTF-8 text.
#pragma once

#include <string_view>

namespace quorral::inline core {

/// Whether every character is a decimal digit, of any script. True for the empty text.
bool IsNumeric(std::string_view text);

}
