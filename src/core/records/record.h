// Records: plain structs that list their fields once, for configuration and saves alike.
//
//     struct Girl {
//         static constexpr auto SavedName = "Locations.Girl";  // only for what is saved
//         int id = 0;
//         std::vector<Step> steps;
//         void Describe(RecordFields& fields) { fields.Add("id", id).Add("steps", steps); }
//     };
//
// A field is a bool, a number, a string, an enum, a BigInt, a DateTime, a TimeSpan, another record,
// or a vector, map, optional, unique_ptr or shared_ptr of these. One that the document lacks keeps
// its default. Two shared_ptrs to one record are one record again after reading.
//
// A record held by a pointer to its base class is stored with its own type when the base has
//
//     virtual std::string_view SavedType() const;
//     static std::unique_ptr<Base> Create(std::string_view savedType);  // null when unknown
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/big_int.h"
#include "engine/base/strings.h"
#include "engine/time/date_time.h"

namespace quorral::inline core {

class Document;

/// A document does not fit its record. The message says where in it.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One place in a document that is being read or written; a record's Describe serves both ways.
class RecordFields {
public:
    template <class T>
    RecordFields& Add(std::string_view name, T& value) {
        if (auto member = Member(name)) member->Transfer(value);
        return *this;
    }
    /// Refuses a document whose fields, as read so far, make no sense.
    void Require(bool sound, const std::string& complaint) const {
        if (!sound && IsReading()) Fail(complaint);
    }

private:
    friend class Document;
    struct Context;

    RecordFields(Context& context, nlohmann::ordered_json& node, const RecordFields* parent,
                 std::string_view name);

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(std::int64_t& value);
    void Transfer(float& value);
    void Transfer(double& value);
    void Transfer(std::string& value);
    void Transfer(BigInt& value);
    void Transfer(DateTime& value);
    void Transfer(TimeSpan& value);
    void Transfer(Document& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Transfer(Enum& value) {
        std::string name = ToKey(value);
        Transfer(name);
        if (IsReading()) value = FromKey<Enum>(name);
    }

    template <class Record>
    requires requires(Record& record, RecordFields& fields) { record.Describe(fields); }
    void Transfer(Record& record) {
        BeginRecord();
        record.Describe(*this);
        EndRecord();
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (IsReading()) list = std::vector<T>(size);
        for (std::size_t index = 0; index < size; ++index) {
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = list[index];
                Element(index).Transfer(flag);
                list[index] = flag;
            } else {
                Element(index).Transfer(list[index]);
            }
        }
    }

    template <class Key, class T, class Compare>
    void Transfer(std::map<Key, T, Compare>& map) {
        BeginRecord();
        if (IsReading()) {
            map.clear();
            for (const auto& key : MemberNames()) Add(key, map[FromKey<Key>(key)]);
        } else {
            for (auto& [key, value] : map) Add(ToKey(key), value);
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (IsReading() && !IsNull()) value = T();
        if (value) Transfer(*value);
    }

    template <class T>
    void Transfer(std::unique_ptr<T>& pointer) {
        if (IsReading() && !IsNull()) pointer = MakeRecord<T>();
        if (pointer) TransferPointee(*pointer);
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& pointer) {
        if (IsReading()) {
            if (IsNull()) return;
            pointer = std::static_pointer_cast<T>(FindShared(typeid(T)));
            if (pointer) return;
            pointer = MakeRecord<T>();
            TransferPointee(*pointer);
            KeepShared(pointer, typeid(T));
        } else if (pointer && (pointer.use_count() == 1 || WriteIdentity(pointer.get()))) {
            TransferPointee(*pointer);
        }
    }

    template <class T>
    std::unique_ptr<T> MakeRecord() {
        if constexpr (requires(T & record) { record.SavedType(); }) {
            std::string type;
            Add(TypeMember, type);
            auto record = T::Create(type);
            if (!record) Fail("unknown type '" + type + "'");
            return record;
        } else {
            return std::make_unique<T>();
        }
    }

    template <class T>
    void TransferPointee(T& record) {
        if constexpr (requires { record.SavedType(); }) {
            std::string type(record.SavedType());
            Add(TypeMember, type);
        }
        Transfer(record);
    }

    template <class Key>
    static std::string ToKey(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            if constexpr (std::is_enum_v<Key>) {
                if (const auto name = EnumName(key); !name.empty()) return std::string(name);
            }
            return std::to_string(static_cast<int>(key));
        }
    }

    template <class Key>
    Key FromKey(const std::string& text) const {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else {
            if constexpr (std::is_enum_v<Key>) {
                if (const auto named = ParseEnum<Key>(text)) return *named;
            }
            return static_cast<Key>(ParseNumber(text));
        }
    }

    static constexpr std::string_view TypeMember = "$type";

    bool IsReading() const;
    bool IsNull() const;
    /// Empty when reading a member that is absent or null.
    std::optional<RecordFields> Member(std::string_view name);
    std::vector<std::string> MemberNames() const;
    RecordFields Element(std::size_t index);
    void BeginRecord();
    void EndRecord() const;
    std::size_t BeginList(std::size_t size);
    template <class T>
    void TransferAsText(T& value, std::string_view kind);
    int ParseNumber(const std::string& text) const;
    /// False when the record was written before, and only a reference to it is needed.
    bool WriteIdentity(const void* record);
    std::shared_ptr<void> FindShared(const std::type_info& type);
    void KeepShared(std::shared_ptr<void> record, const std::type_info& type);
    std::string Path() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    Context* _context;
    nlohmann::ordered_json* _node;
    const RecordFields* _parent;
    /// Empty for an element of a list.
    std::string_view _name;
    std::size_t _index = 0;
    std::vector<std::string> _describedNames;
};

/// A record's data without the record. It never changes, so threads can share it.
class Document {
public:
    Document() = default;
    explicit Document(nlohmann::ordered_json tree);

    /// From JSON text; throws when it is malformed.
    static Document Parse(std::string_view text);

    template <class T>
    static Document Of(const T& value) {
        // Describe is not const because it also serves reading; writing changes nothing.
        return Write([&](RecordFields& root) { root.Transfer(const_cast<T&>(value)); });
    }

    /// Throws a RecordError that starts with `name`. A member that the record does not list is
    /// skipped with a warning.
    template <class T>
    T As(std::string_view name) const {
        T value{};
        Read(name, [&](RecordFields& root) { root.Transfer(value); });
        return value;
    }

    const nlohmann::ordered_json& Tree() const;
    std::string ToJson() const;

private:
    static Document Write(const std::function<void(RecordFields&)>& transfer);
    void Read(std::string_view name, const std::function<void(RecordFields&)>& transfer) const;

    std::shared_ptr<nlohmann::ordered_json> _tree;
};

}
