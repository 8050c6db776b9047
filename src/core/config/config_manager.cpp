/*
 * Gathers the bundled JSON files into one map of texts by name and parses a text each time its
 * document is requested. Initialize must finish first; until then no configuration is found.
 */
#include "core/config/config_manager.h"

#include "core/config/resource_loader.h"
#include "engine/host/host.h"

namespace quorral::inline core {

std::optional<DefaultConfig> DefaultConfig::Find(std::string_view path) {
    constexpr std::string_view Folder = "config";
    constexpr std::string_view Extension = ".json";
    if (path != ConfigManager::DefaultConfigPath) return std::nullopt;

    DefaultConfig bundle;
    const AssetSource& assets = GetHost().assets;
    for (const std::string& file : assets.List(Folder)) {
        if (!file.ends_with(Extension)) continue;
        // Subfolders only keep things tidy: the key is the file's own name.
        const auto start = file.rfind('/') + 1;
        // "config/shop/prices.json" gets the key "prices". File names must differ across
        // subfolders, since emplace keeps the first of two equal keys.
        bundle.configs.emplace(file.substr(start, file.size() - Extension.size() - start),
                               assets.Read(file).value());
    }
    return bundle;
}

Routine ConfigManager::Initialize() {
    _defaultConfig = co_await ResourceLoader::Load<DefaultConfig>(_defaultConfigPath);
}

bool ConfigManager::HasConfig(std::string_view configName) const {
    return _defaultConfig && _defaultConfig->configs.contains(configName);
}

std::optional<Document> ConfigManager::GetDocument(std::string_view configName) const {
    if (!HasConfig(configName)) {
        throw std::out_of_range(fmt::format("There is no configuration '{}'", configName));
    }
    const std::string& text = _defaultConfig->configs.find(configName)->second;
    // A blank file yields no document, whereas an unknown name throws.
    if (Trim(text).empty()) return std::nullopt;
    try {
        return Document::Parse(text);
    } catch (const RecordError& error) {
        // Rethrown with the configuration's name, which the parser does not know.
        throw RecordError(fmt::format("{}: {}", configName, error.what()));
    }
}

}
