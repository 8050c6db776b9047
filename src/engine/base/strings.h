// Text helpers: numbered placeholders, splitting, and the names of types and enumerators.
#pragma once

#include <fmt/core.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quorral::inline engine {

/// Fills "{0}", "{1}", ... of a text that comes from data. A placeholder without a value stays.
std::string FormatTextWith(std::string_view pattern, std::span<const std::string> values);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> values{fmt::format("{}", args)...};
    return FormatTextWith(pattern, values);
}

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ToLower(std::string_view asciiText);

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

inline constexpr int MaxEnumerators = 32;

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // Ends in "Value = scope::Name]", or in "Value = (scope)7]" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.rfind("Value = ")));
    text = text.substr(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, MaxEnumerators>());

}

/// The name of an enumerator with a value from 0 to 31; empty for any other value.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::MaxEnumerators ? detail::EnumeratorNames<Enum>[index] : "";
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The enumerator of that name, in any letter case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int value = 0; value < detail::MaxEnumerators && !name.empty(); ++value) {
        if (EqualsIgnoringCase(detail::EnumeratorNames<Enum>[value], name)) {
            return static_cast<Enum>(value);
        }
    }
    return std::nullopt;
}

}
