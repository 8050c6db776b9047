/*
 * Parses text through nlohmann without a callback, passing the exception choice on.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace quorral::inline engine {

nlohmann::json ParseJson(std::string_view text, bool allowExceptions) {
    return nlohmann::json::parse(text, nullptr, allowExceptions);
}

}
