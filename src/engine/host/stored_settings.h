// Small values by name that outlast the run and the save file: language, mute flags, consent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorral::inline engine {

class DataFolder;

/// Changes reach the disk with `Save`, and when the engine ends.
class StoredSettings {
public:
    static constexpr std::string_view FileName = "settings.json";
    /// The settings before the latest save, for when the latest are damaged.
    static constexpr std::string_view PreviousName = "settings.json.previous";
    /// Complete settings on their way to becoming the latest.
    static constexpr std::string_view NewName = "settings.json.new";
    static constexpr std::string_view DamagedName = "settings.json.damaged";

    /// In the running engine's data folder.
    StoredSettings();
    /// A damaged file is set aside, and the previous settings take its place; when they are
    /// damaged too, the settings start empty.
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

    /// The latest settings on disk could not be read, so the previous ones, which may be a change
    /// behind, or none were loaded in their place.
    bool WereDamaged() const { return _damaged; }
    /// Settings were on disk, but neither they nor the previous ones could be read.
    bool WereLost() const { return _lost; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    /// False when the text is not settings.
    bool TryLoad(const std::optional<std::string>& text);
    void Set(std::string_view key, Value value);

    DataFolder& _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _damaged = false;
    bool _lost = false;
};

StoredSettings& GetStoredSettings();

}
