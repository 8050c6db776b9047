// Counters, dates and flags of the player's progress, saved under string keys.
#pragma once

#include <functional>
#include <set>
#include <type_traits>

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
    /// does not fit, or that `isSound` refuses, counts as absent, or it would fail every launch.
    template <class T>
    T GetData(std::string_view key, T defaultValue = {},
              const std::type_identity_t<std::function<bool(const T&)>>& isSound = {}) const {
        const auto entry = _data.find(key);
        if (entry == _data.end()) return defaultValue;
        try {
            T value = entry->second.As<T>();
            const bool loaded = !_keysPut.contains(key);
            if (loaded && isSound && !isSound(value)) throw RecordError("the value makes no sense");
            return value;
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
