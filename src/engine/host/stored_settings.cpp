/*
 * Reads the settings file into a map on construction and writes the whole map back as JSON once
 * something has changed. `_changed` ties the two ends together: setting a new value, deleting an
 * entry and a load that had to recover raise it, and only a finished write lowers it. Lookups and
 * changes in between touch the map alone.
 */
#include "engine/host/stored_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline engine {

StoredSettings::StoredSettings() : StoredSettings(GetHost().data) {}

StoredSettings::StoredSettings(DataFolder& folder) : _file(folder, std::string(FileName)) {
    RunLogged("StoredSettings", [this] { Load(); });
}

void StoredSettings::Load() {
    const auto reading = _file.Read([this](std::string_view text) {
        const auto document = ParseJson(text, false);
        if (!document.is_object()) throw std::runtime_error("they are not settings");
        // Filled apart from `_values` and moved over at the end, so that text which throws halfway
        // leaves nothing of itself behind.
        std::map<std::string, Value, std::less<>> values;
        for (const auto& [key, value] : document.items()) {
            // Other kinds, such as `true`, `1.5` or a nested object, are passed over. `Save`
            // writes just the map, so they are gone from the file after the next write.
            if (value.is_number_integer()) values[key] = value.get<int>();
            if (value.is_string()) values[key] = value.get<std::string>();
        }
        _values = std::move(values);
    });
    _loadedFrom = reading.source;

    using enum RotatingFile::Source;
    // In both cases `_changed` stays false, so a run that sets nothing writes nothing.
    if (reading.source == None || (reading.source == Latest && reading.damage.empty())) return;
    // The first save puts them in place of the damaged, missing or unreadable file.
    _changed = true;
    const auto outcome = reading.source == Latest     ? "the settings of a save cut off are loaded"
                         : reading.source == Previous ? "the previous settings are loaded"
                                                      : "starting without them";
    if (reading.damage.empty()) {
        LogWarning("[StoredSettings] {} is missing; {}", FileName, outcome);
    } else {
        LogWarning("[StoredSettings] {} is damaged ({}) and will be {}; {}", FileName,
                   reading.damage,
                   reading.keptAs.empty() ? "dropped, as every damaged name is taken"
                                          : "kept as " + reading.keptAs,
                   outcome);
    }
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string fallback) const {
    const auto found = _values.find(key);
    const auto* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

void StoredSettings::Set(std::string_view key, Value value) {
    // Copies `value` rather than moving it, as the two lines below still need it.
    const auto [entry, added] = _values.try_emplace(std::string(key), value);
    // A new entry already equals `value`, so `added` has to speak for it. Storing 5 over 5 changes
    // nothing, but "1" over 1 does, since variants that hold different types are unequal.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void StoredSettings::DeleteKey(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void StoredSettings::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

void StoredSettings::Save() {
    if (!_changed) return;
    RunLogged("StoredSettings", [this] {
        auto document = nlohmann::json::object();
        for (const auto& entry : _values) {
            std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
        }
        _file.Write(document.dump(2) + '\n');
        // Not reached when the write throws, which leaves the flag up for the next call.
        _changed = false;
    });
}

StoredSettings& GetStoredSettings() {
    return Service<StoredSettings>();
}

}
