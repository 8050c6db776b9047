// The positional arguments that a window is opened with.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/object.h"

namespace quorral::inline core {

/// Written `{price, "text", Action{this, &View::Refresh}}`. A value is read back as exactly the
/// type it was given as, except that a literal text becomes a std::string.
class WindowArgs {
public:
    WindowArgs() = default;
    template <class First, class... Rest>
    requires(!std::is_same_v<First, WindowArgs>) WindowArgs(First first, Rest... rest) {
        Append(std::move(first));
        (Append(std::move(rest)), ...);
    }

    int Count() const { return static_cast<int>(_values.size()); }

    /// Nothing when the argument is absent or of another type.
    template <class T>
    std::optional<T> Get(int index) const {
        if (index < 0 || index >= Count()) return std::nullopt;
        const T* value = std::any_cast<T>(&_values[index]);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// Sets the field and answers true when the argument is present and of the field's type.
    template <class T>
    bool Read(int index, T& field) const {
        auto value = Get<T>(index);
        if (value) field = std::move(*value);
        return value.has_value();
    }

private:
    template <class T>
    void Append(T value) {
        static_assert(
            !requires { &T::operator(); }, "Pass a function as a Callback or an Action");
        static_assert(!std::is_convertible_v<T, const Object*>, "Pass an object as a Ref");
        _values.emplace_back(std::move(value));
    }
    template <class... Args>
    void Append(Callback<Args...> callback) {
        _values.emplace_back(std::move(callback));
    }
    void Append(const char* text) { _values.emplace_back(std::string(text)); }

    std::vector<std::any> _values;
};

}
