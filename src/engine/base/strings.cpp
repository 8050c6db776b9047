/*
 * Fills numbered placeholders, trims, splits and compares text, and makes type names readable.
 * Trim and Split return views into the caller's text, which must outlive them. Case handling
 * covers A to Z alone, and other bytes pass unchanged, whatever the locale.
 */
#include "engine/base/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace quorral::inline engine {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}

std::string FormatTextWith(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [after, error] = std::from_chars(at + 1, end, index);
            // Whatever is not a complete index in braces and within range is copied as it stands:
            // with the values a and b, "{1}{2}{x}" gives "b{2}{x}".
            if (error == std::errc() && after != end && *after == '}' && index < values.size()) {
                text += values[index];
                // Stops on the closing brace, which the loop's own step then skips; inserted
                // values are not scanned again.
                at = after;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        // Blank pieces vanish: "a, ,b" split at commas gives a and b.
        if (const auto piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // The last piece has no separator after it, so the cut is held at the text's end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string ToLower(std::string_view asciiText) {
    std::string lower(asciiText);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) name.remove_suffix(1);
    // Searches back from the first '<', so that scopes inside template arguments stay:
    // a::Box<b::Item> gives Box<b::Item>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}
