// How a component shows its fields, events and operations to templates.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace quorral::inline engine {

class Fields;
class Node;

/// A type becomes usable as a field through an overload of ParseField, which throws on bad text.
void ParseField(bool& value, std::string_view text);
void ParseField(int& value, std::string_view text);
void ParseField(float& value, std::string_view text);
void ParseField(std::string& value, std::string_view text);
/// "x y", one number for both, or a place in a rectangle as fractions: "center", "top-left", ...
void ParseField(Vec2& value, std::string_view text);
/// "left bottom right top", "horizontal vertical", or one number for all.
void ParseField(Insets& value, std::string_view text);
/// "#RRGGBB", "#RRGGBBAA" or a name from the styles, then optionally an alpha: "violet 0.8".
void ParseField(Color& value, std::string_view text);
/// Numbers with blanks between them.
std::vector<float> ParseNumbers(std::string_view text);

template <class Enum>
requires std::is_enum_v<Enum>
void ParseField(Enum& value, std::string_view text) {
    const auto parsed = ParseEnum<Enum>(text);
    if (!parsed) throw std::invalid_argument(fmt::format("unknown value '{}'", text));
    value = *parsed;
}

template <class T>
void ParseField(std::optional<T>& value, std::string_view text) {
    ParseField(value.emplace(), text);
}

namespace detail {

/// From each object of a tree to its counterpart in the copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// The nearest node of that name or path, or the first component on or under it that `accepts`.
Object& Resolve(Node& from, std::string_view path, bool (*accepts)(Object&),
                const std::type_info& wanted);
void CopyFields(const Fields& from, const Fields& to, const CopyMap& copies);

template <class T>
concept FieldRecord = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <class T>
struct FieldTraits;

}

/// Filled by `Describe`:
///
///     fields.Add("slider", slider).Optional("glow", glow).Add("duration", duration);
///     fields.Signal("onFull", FullEvent).Operation("Show", [this] { Show(); });
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        bool required;
        void (*parse)(void* value, std::string_view text, Node& from);
        void (*copy)(void* to, void* from, const detail::CopyMap& copies);
        /// For a record, or a list of them: describes the record that a child element fills.
        void (*openRecord)(void* value, Fields& recordFields);
    };
    struct NamedSignal {
        std::string_view name;
        EventBase* event;
    };
    struct NamedOperation {
        std::string_view name;
        /// Turns the text in the binding's brackets into the call to make.
        std::function<std::function<void()>(std::string_view argument)> bind;
    };

    /// A value, a reference (which the template must set), a list or a record.
    template <class T>
    Fields& Add(std::string_view name, T& value) {
        return Declare(name, value, detail::FieldTraits<T>::IsReference);
    }
    /// A reference that may stay empty.
    template <class T>
    Fields& Optional(std::string_view name, T& value) {
        return Declare(name, value, false);
    }
    /// An event that a template can bind to operations.
    Fields& Signal(std::string_view name, EventBase& event);
    /// Something that a template can bind an event to.
    Fields& Operation(std::string_view name, std::function<void()> operation);
    /// The same with an argument written in the binding: `SetEnabled(true)`.
    template <class Argument>
    Fields& Operation(std::string_view name, std::function<void(Argument)> operation) {
        operations.push_back({name, [operation](std::string_view text) {
                                  Argument argument{};
                                  ParseField(argument, text);
                                  return [=] { operation(argument); };
                              }});
        return *this;
    }

    std::vector<Field> values;
    std::vector<NamedSignal> signals;
    std::vector<NamedOperation> operations;

private:
    template <class T>
    Fields& Declare(std::string_view name, T& value, bool required) {
        using Traits = detail::FieldTraits<T>;
        Field field{name, &value, required, nullptr, nullptr, nullptr};
        field.copy = [](void* to, void* from, const detail::CopyMap& copies) {
            Traits::Copy(*static_cast<T*>(to), *static_cast<T*>(from), copies);
        };
        if constexpr (Traits::IsRecord) {
            field.openRecord = [](void* target, Fields& recordFields) {
                Traits::Open(*static_cast<T*>(target), recordFields);
            };
        } else {
            field.parse = [](void* target, std::string_view text, Node& from) {
                Traits::Parse(*static_cast<T*>(target), text, from);
            };
        }
        return Append(field);
    }
    Fields& Append(const Field& field);
};

namespace detail {

template <class T>
struct FieldTraits {
    static constexpr bool IsReference = requires { T::IsRequiredField; };
    static constexpr bool IsRecord = FieldRecord<T>;

    static void Parse(T& value, std::string_view text, Node&) { ParseField(value, text); }
    static void Open(T& record, Fields& fields) { record.Describe(fields); }
    static void Copy(T& to, T& from, const CopyMap& copies) {
        if constexpr (IsRecord) {
            Fields source, target;
            from.Describe(source);
            to.Describe(target);
            CopyFields(source, target, copies);
        } else {
            to = from;
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr bool IsReference = true;
    static constexpr bool IsRecord = false;

    static void Parse(Ref<T>& value, std::string_view text, Node& from) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = dynamic_cast<T*>(&Resolve(from, text, accepts, typeid(T)));
    }
    static void Copy(Ref<T>& to, Ref<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from.Get() : dynamic_cast<T*>(copy->second);
    }
};

/// Written with commas between the items, or as one child element for each record.
template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr bool IsReference = false;
    static constexpr bool IsRecord = FieldTraits<T>::IsRecord;

    static void Parse(std::vector<T>& list, std::string_view text, Node& from) {
        list.clear();
        for (const auto item : Split(text, ',')) {
            FieldTraits<T>::Parse(list.emplace_back(), item, from);
        }
    }
    static void Open(std::vector<T>& list, Fields& fields) { list.emplace_back().Describe(fields); }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const CopyMap& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], copies);
    }
};

}
}
