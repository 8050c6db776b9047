// Translations: terms looked up in assets/locale/<language>.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace quorral::inline engine {

class Localization {
public:
    static constexpr std::string_view DefaultLanguage = "en";
    /// The stored setting that holds the player's choice.
    static constexpr std::string_view LanguageKey = "Language";

    /// The term itself when the current language lacks it. Right-to-left text stays in reading
    /// order: labels turn it round when they shape it.
    static std::string Localize(std::string_view term);
    static bool HasTerm(std::string_view term);

    /// The codes of the languages that have a file.
    static const std::vector<std::string>& Languages();
    /// At first the one chosen at launch, else the stored one, the device's or the default.
    static const std::string& CurrentLanguage();
    /// Stores the choice. A language without a file changes nothing.
    static void SetCurrentLanguage(std::string_view code);
    static Event<>& LanguageChangedEvent();
};

/// A field that names a term; a template that names an unknown one does not load.
struct Term {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Term&) const = default;
    std::string Localize() const { return Localization::Localize(key); }
};

void ParseField(Term& value, std::string_view text);

}
