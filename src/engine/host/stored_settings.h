// Small values by name that outlast the run and the save file: language, mute flags, consent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/host/rotating_file.h"

namespace quorral::inline engine {

class DataFolder;

/// Changes reach the disk with `Save`, and when the engine ends.
class StoredSettings {
public:
    static constexpr std::string_view FileName = "settings.json";
    /// The settings before the latest save, for when the latest are damaged.
    static inline const std::string PreviousName = RotatingFile::PreviousName(FileName);
    /// Complete settings on their way to becoming the latest.
    static inline const std::string NewName = RotatingFile::NewName(FileName);
    /// Followed by a number when the name is taken.
    static inline const std::string DamagedName = RotatingFile::DamagedName(FileName);

    /// In the running engine's data folder.
    StoredSettings();
    /// A damaged or missing file gives way to the previous settings; when they cannot be read
    /// either, the settings start empty.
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

    /// Writes only when something changed, and keeps the file it replaces as the previous one. A
    /// failure is logged, and the next call tries again.
    void Save();

    /// Where the settings were loaded from. Unless it is the latest file, the settings may lack
    /// what the player has done: they were missing, damaged or half recovered, and the previous
    /// ones, which may be a change behind, or none stand in.
    RotatingFile::Source LoadedFrom() const { return _loadedFrom; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    RotatingFile _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    /// Until the load says otherwise, since a load that fails may have missed settings.
    RotatingFile::Source _loadedFrom = RotatingFile::Source::Lost;
};

StoredSettings& GetStoredSettings();

}
