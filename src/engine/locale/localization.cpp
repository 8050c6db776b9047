/*
 * Lists the language files, picks a starting language and keeps its terms in one shared
 * `Translations`, which the static methods of `Localization` read and change. A switch replaces
 * the terms, stores the choice and then raises the event, so listeners that look their terms up
 * again get the new language.
 */
#include "engine/locale/localization.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/host/host.h"
#include "engine/host/stored_settings.h"

namespace quorral::inline engine {
namespace {

constexpr std::string_view Folder = "locale";
constexpr std::string_view Extension = ".json";

struct Translations {
    Translations() {
        Host& host = GetHost();
        for (const std::string& path : host.assets.List(Folder)) {
            if (!path.ends_with(Extension)) continue;
            // Skips the folder and its slash: for "locale/en.json" the start is 7 and the length
            // 14 - 7 - 5 = 2, which leaves "en".
            const auto start = Folder.size() + 1;
            languages.push_back(path.substr(start, path.size() - start - Extension.size()));
        }
        // The first code that has a file wins, and it must match exactly. When none has one,
        // `current` stays at the default and `terms` stays empty, so `Localize` hands back the
        // terms themselves.
        for (const std::string& code :
             {host.settings.language, GetStoredSettings().GetString(Localization::LanguageKey),
              host.device.Info().language, std::string(Localization::DefaultLanguage)}) {
            if (!Has(code)) continue;
            Load(code);
            break;
        }
    }

    bool Has(std::string_view code) const {
        return std::find(languages.begin(), languages.end(), code) != languages.end();
    }

    void Load(std::string_view code) {
        const auto text = GetHost().assets.Read(fmt::format("{}/{}{}", Folder, code, Extension));
        // `get_to` assigns a whole new map, so no term of the former language lingers. A value
        // that is not a string throws before `terms` or `current` has changed.
        ParseJson(text.value()).get_to(terms);
        current = code;
    }

    std::vector<std::string> languages;
    std::string current{Localization::DefaultLanguage};
    std::map<std::string, std::string, std::less<>> terms;
    Event<> changed;
};

}

std::string Localization::Localize(std::string_view term) {
    const auto& terms = Service<Translations>().terms;
    const auto found = terms.find(term);
    return found == terms.end() ? std::string(term) : found->second;
}

bool Localization::HasTerm(std::string_view term) {
    return Service<Translations>().terms.contains(term);
}

const std::vector<std::string>& Localization::Languages() {
    return Service<Translations>().languages;
}

const std::string& Localization::CurrentLanguage() {
    return Service<Translations>().current;
}

void Localization::SetCurrentLanguage(std::string_view code) {
    auto& translations = Service<Translations>();
    if (code == translations.current || !translations.Has(code)) return;
    translations.Load(code);
    GetStoredSettings().SetString(LanguageKey, translations.current);
    GetStoredSettings().Save();
    translations.changed.Raise();
}

Event<>& Localization::LanguageChangedEvent() {
    return Service<Translations>().changed;
}

void ParseField(Term& value, std::string_view text) {
    // Looks only in the language loaded at the moment. Empty text passes and gives a `Term` that
    // tests as false.
    if (!text.empty() && !Localization::HasTerm(text)) {
        throw std::invalid_argument(fmt::format("no term '{}'", text));
    }
    value.key = text;
}

}
