// Checked conversion between integer types, and sums that stay within theirs.
#pragma once

#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

namespace quorral::inline engine {

/// Throws when the value does not fit.
template <std::integral To = int, std::integral From>
constexpr To Narrow(From value) {
    if (!std::in_range<To>(value)) throw std::overflow_error("Value does not fit its type");
    return static_cast<To>(value);
}

/// The sum, held at the type's limit that it would pass.
template <std::integral T>
constexpr T AddClamped(T value, T addend) {
    T sum{};
    if (!__builtin_add_overflow(value, addend, &sum)) return sum;
    return addend < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}
