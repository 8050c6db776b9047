/*
 * Takes a command line apart from the front, or for LastNumber from the back, by shrinking a view
 * of what is left. The view owns no text, so the line must outlive the Words object.
 */
#include "drive/words.h"

#include <charconv>

#include "drive/driver.h"

namespace quorral::drive {

std::optional<double> ToNumber(std::string_view text) {
    // from_chars refuses a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" stops at the p and is no number. The finiteness check
    // then refuses "inf" and "nan", which from_chars accepts.
    const bool whole = parsed.ec == std::errc() && parsed.ptr == end;
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Words::Words(std::string_view line) : _rest(Trim(line)) {}

std::string Words::Next() {
    if (IsEmpty()) throw DriverError("An argument is missing");
    const std::string word(_rest.substr(0, _rest.find_first_of(" \t")));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

double Words::NextNumber() {
    const std::string word = Next();
    const auto number = ToNumber(word);
    if (!number) throw DriverError(fmt::format("'{}' is not a number", word));
    return *number;
}

Vec2 Words::NextPoint() {
    // Braces evaluate from left to right, so x is taken before y.
    return {static_cast<float>(NextNumber()), static_cast<float>(NextNumber())};
}

std::optional<Vec2> Words::OnlyPoint() {
    const auto words = Split(_rest, ' ');
    // Everything is checked before anything is taken, so a refusal leaves the words for the next
    // reader.
    if (words.size() != 2 || !ToNumber(words[0]) || !ToNumber(words[1])) return std::nullopt;
    return NextPoint();
}

std::optional<double> Words::LastNumber(std::size_t keep) {
    const auto words = Split(_rest, ' ');
    // With keep 1, "door 3" gives 3 and leaves "door", while "3" alone stays.
    const auto number = words.size() > keep ? ToNumber(words.back()) : std::nullopt;
    if (number) _rest = Trim(_rest.substr(0, _rest.size() - words.back().size()));
    return number;
}

std::string Words::Rest() {
    if (IsEmpty()) throw DriverError("An argument is missing");
    const std::string_view rest = std::exchange(_rest, {});
    // Quotes go only as a pair; a single quote mark is kept.
    const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

void Words::RequireEnd() const {
    if (!IsEmpty()) throw DriverError(fmt::format("'{}' is one argument too many", _rest));
}

}
