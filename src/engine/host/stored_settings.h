// Small values by name that outlast the run and the save file: language, mute flags, consent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quorral::inline engine {

class DataFolder;

/// Changes reach the disk with `Save`, and when the engine ends.
class StoredSettings {
public:
    static constexpr std::string_view FileName = "settings.json";

    /// In the running engine's data folder.
    StoredSettings();
    /// A damaged file is set aside, and the settings start empty.
    explicit StoredSettings(DataFolder& folder);
    ~StoredSettings() { Save(); }
    StoredSettings(const StoredSettings&) = delete;

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    /// A value of the other type reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes only when something changed. A failure is logged, and the next call tries again.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    DataFolder& _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

StoredSettings& GetStoredSettings();

}
