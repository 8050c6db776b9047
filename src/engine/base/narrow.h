// Checked conversion between integer types.
#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>

namespace quorral::inline engine {

/// Throws when the value does not fit.
template <std::integral To = int, std::integral From>
constexpr To Narrow(From value) {
    if (!std::in_range<To>(value)) throw std::overflow_error("Value does not fit its type");
    return static_cast<To>(value);
}

}
