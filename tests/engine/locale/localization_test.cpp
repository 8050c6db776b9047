/*
 * Checks when a change of language is told to listeners and which source decides the language at
 * launch.
 */
#include "engine/locale/localization.h"

#include "support/engine_test.h"

namespace quorral {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, FollowsTheLanguageAndTellsOfRealChanges) {
    const Object owner;
    std::vector<std::string> seen;
    Localization::LanguageChangedEvent().Listen(
        &owner, [&] { seen.push_back(Localization::Localize("Review/Done")); });
    // Only the first "ru" and the last "en" change anything: "en" is set at the start, the second
    // "ru" repeats and "xx" is unknown.
    for (const char* code : {"en", "ru", "ru", "xx", "en"}) Localization::SetCurrentLanguage(code);
    EXPECT_THAT(seen, testing::ElementsAre("Готово", "Done"));
    EXPECT_EQ(Localization::Localize("No/Such"), "No/Such");
    Term term;
    EXPECT_THROW(ParseField(term, "No/Such"), std::invalid_argument);
}

TEST_F(LocalizationTest, TheLaunchOutranksThePlayersChoiceAndThatTheDevice) {
    const auto languageAfterRelaunch = [&] {
        Relaunch();
        return Localization::CurrentLanguage();
    };
    // There is no such language here, so "en" is used instead.
    host.device.info.language = "fi";
    EXPECT_EQ(languageAfterRelaunch(), "en");
    host.device.info.language = "ru";
    EXPECT_EQ(languageAfterRelaunch(), "ru");
    // This choice is stored, so it beats the device's "ru" after a relaunch.
    Localization::SetCurrentLanguage("en");
    EXPECT_EQ(languageAfterRelaunch(), "en");
    host.settings.language = "ru";
    EXPECT_EQ(languageAfterRelaunch(), "ru");
}

}
}
