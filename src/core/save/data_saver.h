// Counters, dates and flags of the player's progress, saved under string keys.
#pragma once

#include <set>

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/base/log.h"

namespace quorral::inline core {

/// Holds copies of ints, bools, strings, dates, saved records, and lists and maps of them.
class DataSaver : public Manager, public IDataSaveContainer {
public:
    static constexpr auto SavedName = "DataSaver";

    template <class T>
    void PutData(std::string_view key, const T& value) {
        _data.insert_or_assign(std::string(key), SavedObject::Of(value));
        _keysPut.emplace(key);
    }

    /// The default is not stored. Throws when the key was put as another type; a loaded value that
    /// does not fit counts as absent, or it would fail every launch.
    template <class T>
    T GetData(std::string_view key, T defaultValue = {}) const {
        const auto entry = _data.find(key);
        if (entry == _data.end()) return defaultValue;
        try {
            return entry->second.As<T>();
        } catch (const RecordError& error) {
            if (_keysPut.contains(key)) throw;
            LogWarning("[DataSaver] Ignoring '{}': {}", key, error.what());
            _data.erase(entry);
            return defaultValue;
        }
    }

    void RemoveData(std::string_view key) { _data.erase(std::string(key)); }

    SavedObject GetInstance() const override { return SavedObject::Of(*this); }
    void Describe(RecordFields& fields) { fields.Add("_data", _data); }

private:
    /// Reading drops a loaded value that does not fit.
    mutable std::map<std::string, SavedObject, std::less<>> _data;
    std::set<std::string, std::less<>> _keysPut;
};

}
