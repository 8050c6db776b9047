// What the save file holds: values under the names of their types.
#pragma once

#include "core/records/record.h"

namespace quorral::inline core {

/// The name under which a type is saved: a record's `SavedName`, which must never change.
template <class T>
struct SavedTypeName {
    static std::string Get() {
        if constexpr (std::is_same_v<T, int>) {
            return "int";
        } else if constexpr (std::is_same_v<T, bool>) {
            return "bool";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return "DateTime";
        } else {
            return std::string(T::SavedName);
        }
    }
};

template <class T>
struct SavedTypeName<std::vector<T>> {
    static std::string Get() { return "List<" + SavedTypeName<T>::Get() + ">"; }
};

template <class Key, class T, class Compare>
struct SavedTypeName<std::map<Key, T, Compare>> {
    static std::string Get() {
        return "Map<" + SavedTypeName<Key>::Get() + "," + SavedTypeName<T>::Get() + ">";
    }
};

template <class T>
struct SavedTypeName<std::unique_ptr<T>> : SavedTypeName<T> {};
template <class T>
struct SavedTypeName<std::shared_ptr<T>> : SavedTypeName<T> {};

/// A picture of a value at the moment it was taken.
struct SavedObject {
    std::string type;
    Document value;

    template <class T>
    static SavedObject Of(const T& value) {
        return {SavedTypeName<T>::Get(), Document::Of(value)};
    }

    template <class T>
    bool Is() const {
        return type == SavedTypeName<T>::Get();
    }

    /// Throws a RecordError unless it was saved as exactly that type.
    template <class T>
    T As() const {
        if (!Is<T>()) throw RecordError("A saved " + type + " is not a " + SavedTypeName<T>::Get());
        return value.As<T>(type);
    }

    void Describe(RecordFields& fields) { fields.Add("type", type).Add("value", value); }
};

/// A service with something to save.
class IDataSaveContainer {
public:
    virtual ~IDataSaveContainer() = default;
    /// Usually `return SavedObject::Of(_record);`.
    virtual SavedObject GetInstance() const = 0;
};

}
