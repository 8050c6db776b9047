#include "engine/host/stored_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline engine {

StoredSettings::StoredSettings() : StoredSettings(GetHost().data) {}

StoredSettings::StoredSettings(DataFolder& folder) : _folder(folder) {
    RunLogged("StoredSettings", [this] { Load(); });
}

void StoredSettings::Load() {
    // Saving may have been cut off between its two renames.
    if (!_folder.Exists(FileName) && _folder.Exists(NewName)) _folder.Rename(NewName, FileName);
    const auto text = _folder.Read(FileName);
    if (!text || TryLoad(text)) return;

    _damaged = true;
    _folder.Rename(FileName, DamagedName);
    const auto previous = _folder.Read(PreviousName);
    if (TryLoad(previous)) {
        LogWarning(
            "[StoredSettings] {} is damaged and is kept as {}; the previous settings are "
            "loaded",
            FileName, DamagedName);
        _folder.Write(FileName, *previous);
        return;
    }
    LogWarning("[StoredSettings] {} is damaged and is kept as {}; starting without it", FileName,
               DamagedName);
    _lost = true;
}

bool StoredSettings::TryLoad(const std::optional<std::string>& text) {
    if (!text) return false;
    const auto document = ParseJson(*text, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
    return true;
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
    const auto [entry, added] = _values.try_emplace(std::string(key), value);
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
        _folder.Write(NewName, document.dump(2) + '\n');
        if (_folder.Exists(FileName)) _folder.Rename(FileName, PreviousName);
        _folder.Rename(NewName, FileName);
        _changed = false;
    });
}

StoredSettings& GetStoredSettings() {
    return Service<StoredSettings>();
}

}
