#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace quorral::inline engine {

// Apart from ParseJson, so that each file compiles one of the two parsers.
nlohmann::ordered_json ParseOrderedJson(std::string_view text) {
    return nlohmann::ordered_json::parse(text);
}

}
