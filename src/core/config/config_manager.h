// Hands out the configuration documents, read into the records that the callers name.
#pragma once

#include "core/records/record.h"
#include "core/registry/managers_holder.h"
#include "engine/scene/task.h"

namespace quorral::inline core {

/// The bundle of all documents: the JSON text of each key.
struct DefaultConfig {
    std::map<std::string, std::string, std::less<>> configs;

    /// Empty when there is no bundle at that resource path.
    static std::optional<DefaultConfig> Find(std::string_view path);
};

struct ConfigData {
    std::string name;
    std::string version;

    void Describe(RecordFields& fields) { fields.Add("name", name).Add("version", version); }
};

/// The record of a document that lists other documents with their versions.
using Manifest = std::vector<ConfigData>;

class ConfigManager : public Manager {
public:
    static constexpr auto DefaultConfigPath = "Configs/DefaultConfig";

    explicit ConfigManager(std::string defaultConfigPath)
        : _defaultConfigPath(std::move(defaultConfigPath)) {}
    /// Ready at once, over the given documents.
    explicit ConfigManager(DefaultConfig bundle) : _defaultConfig(std::move(bundle)) {}

    /// Loads the bundle.
    Routine Initialize();

    /// Parses the document anew; nothing when its text is empty. Throws for an unknown key and
    /// for a document that does not fit the record.
    template <class T>
    std::optional<T> TryGetConfig(std::string_view configName) const {
        const auto document = GetDocument(configName);
        if (!document) return std::nullopt;
        return document->As<T>(configName);
    }
    /// The same, with an empty record for an empty document.
    template <class T>
    T GetConfig(std::string_view configName) const {
        auto record = TryGetConfig<T>(configName);
        return record ? std::move(*record) : T{};
    }

    bool HasConfig(std::string_view configName) const;

private:
    std::optional<Document> GetDocument(std::string_view configName) const;

    std::string _defaultConfigPath;
    std::optional<DefaultConfig> _defaultConfig;
};

}
