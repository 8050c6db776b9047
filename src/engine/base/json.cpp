#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace quorral::inline engine {

nlohmann::json ParseJson(std::string_view text, bool allowExceptions) {
    return nlohmann::json::parse(text, nullptr, allowExceptions);
}

nlohmann::ordered_json ParseOrderedJson(std::string_view text) {
    return nlohmann::ordered_json::parse(text);
}

}
