// Reads JSON text. The parser is compiled here alone: it takes seconds in every file that uses it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace quorral::inline engine {

/// Throws nlohmann::json::parse_error for malformed text, or answers a discarded value when
/// `allowExceptions` is false.
nlohmann::json ParseJson(std::string_view text, bool allowExceptions = true);
/// The same, keeping the members in their order.
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

}
