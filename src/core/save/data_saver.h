// Counters, dates and flags of the player's progress, saved under string keys.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"

namespace quorral::inline core {

/// Holds copies of ints, bools, strings, dates, saved records, and lists and maps of them.
class DataSaver : public Manager, public IDataSaveContainer {
public:
    static constexpr auto SavedName = "DataSaver";

    template <class T>
    void PutData(std::string_view key, const T& value) {
        _data.insert_or_assign(std::string(key), SavedObject::Of(value));
    }

    /// The default is not stored. Throws when the key holds a value of another type.
    template <class T>
    T GetData(std::string_view key, T defaultValue = {}) const {
        const auto entry = _data.find(key);
        return entry == _data.end() ? defaultValue : entry->second.As<T>();
    }

    void RemoveData(std::string_view key) { _data.erase(std::string(key)); }

    SavedObject GetInstance() const override { return SavedObject::Of(*this); }
    void Describe(RecordFields& fields) { fields.Add("_data", _data); }

private:
    std::map<std::string, SavedObject, std::less<>> _data;
};

}
