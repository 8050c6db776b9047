/*
 * Turns the text of templates into field values and finds the objects that paths name. Text that
 * does not fit ends in a `std::invalid_argument` that quotes it, mostly by way of `Reject`. A
 * `Fields` object gathers what is described to it, and `CopyFields` walks through two such lists
 * side by side.
 */
#include "engine/scene/fields.h"

#include <charconv>

#include "engine/scene/component.h"
#include "engine/scene/template_source.h"

namespace quorral::inline engine {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

// `base` is a pack so that it can be left out for floats, whose `std::from_chars` takes no base.
template <class Number, class... Base>
Number ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [after, error] = std::from_chars(text.data(), end, number, base...);
    // The number has to be the whole text, so `12px` is refused, and so are an empty text and a
    // number too large for its type.
    if (error != std::errc() || after != end) Reject(text, "a number");
    return number;
}

/// Looks under `from`, and then under each of its ancestors in turn.
Node* FindNearest(Node& from, std::string_view path) {
    if (path == ".") return &from;
    if (path == "..") return from.Parent();
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(first.size());
    for (Node* scope = &from; scope; scope = scope->Parent()) {
        // A node's own name counts before what is under it. The first match settles the matter: if
        // the rest of the path is not found there, farther ancestors are not tried.
        Node* start = scope->Name() == first ? scope : scope->Find(first);
        if (start) return rest.empty() ? start : start->Find(rest);
    }
    return nullptr;
}

}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const auto word : Split(text, ' ')) numbers.push_back(ParseNumber<float>(word));
    return numbers;
}

void ParseField(bool& value, std::string_view text) {
    if (text != "true" && text != "false") Reject(text, "true or false");
    value = text == "true";
}

void ParseField(int& value, std::string_view text) {
    value = ParseNumber<int>(text);
}

void ParseField(float& value, std::string_view text) {
    value = ParseNumber<float>(text);
}

void ParseField(std::string& value, std::string_view text) {
    value = text;
}

void ParseField(Vec2& value, std::string_view text) {
    // Fractions of the width and the height, with y going up, so `top` is 1.
    static constexpr std::pair<std::string_view, Vec2> Places[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    for (const auto& [name, fractions] : Places) {
        if (name != text) continue;
        value = fractions;
        return;
    }
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) Reject(text, "one or two numbers");
    // A single number serves for both: `5` gives 5 and 5.
    value = {numbers.front(), numbers.back()};
}

void ParseField(Insets& value, std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) Reject(text, "one, two or four numbers");
    // The remainder repeats what was given: `4 8` becomes 4, 8, 4, 8, and a single number fills
    // all four. The check above also keeps `count` from being zero here.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseField(Color& value, std::string_view text) {
    const auto words = Split(text, ' ');
    if (words.empty() || words.size() > 2) Reject(text, "a colour");
    const std::string_view code = words[0].starts_with('#') ? words[0] : NamedColor(words[0]);
    if (code.size() != 7 && code.size() != 9) Reject(text, "a colour");
    // `#ff8000` gives 1, about 0.502 and 0. It has no digits at position 7, so its alpha is 1.
    const auto channel = [&](std::size_t at) {
        return at < code.size() ? ParseNumber<int>(code.substr(at, 2), 16) / 255.f : 1.f;
    };
    value = {channel(1), channel(3), channel(5), channel(7)};
    // A second word replaces the alpha, even one that the code itself contained.
    if (words.size() == 2) value.a = ParseNumber<float>(words[1]);
}

Fields& Fields::Signal(std::string_view name, EventBase& event) {
    // Only the address is kept, so the event has to outlive its use through this list.
    signals.push_back({name, &event});
    return *this;
}

Fields& Fields::Operation(std::string_view name, std::function<void()> operation) {
    // What is stored takes the argument and answers the function to call, so an argument that is
    // not wanted is refused before the operation ever runs.
    operations.push_back({name, [operation = std::move(operation)](std::string_view argument) {
                              if (!argument.empty()) Reject(argument, "expected here");
                              return operation;
                          }});
    return *this;
}

Fields& Fields::Append(const Field& field) {
    values.push_back(field);
    return *this;
}

// The node itself comes first, then its own components, then those farther down, and the first
// that is accepted wins. `wanted` serves only for the message.
Object& detail::Resolve(Node& from, std::string_view path, bool (*accepts)(Object&),
                        const std::type_info& wanted) {
    Node* node = FindNearest(from, path);
    if (!node) throw std::invalid_argument(fmt::format("there is no node '{}'", path));
    if (accepts(*node)) return *node;
    for (const auto& component : node->Components()) {
        if (accepts(*component)) return *component;
    }
    for (Component* component : node->GetAllInChildren<Component>()) {
        if (accepts(*component)) return *component;
    }
    throw std::invalid_argument(fmt::format("node '{}' has no {}", path, TypeName(wanted)));
}

// Fields are paired by their position, so both lists must have been described in the same order,
// and `to` needs at least as many values as `from`. Signals and operations are not copied.
void detail::CopyFields(const Fields& from, const Fields& to, const CopyMap& copies) {
    for (std::size_t i = 0; i < from.values.size(); ++i) {
        to.values[i].copy(to.values[i].value, from.values[i].value, copies);
    }
}

}
