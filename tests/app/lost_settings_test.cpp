// A late player whose stored settings are lost, damaged or cut off on the disk keeps the game.
#include <gmock/gmock.h>

#include "core/save/save_file.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "engine/host/stored_settings.h"

namespace quorral {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

class LostSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        drive::StartFrom(game, drive::Progress::Late);
        game.DismissGreetings();
        game.SetCurrency(CurrencyType::Money, "1234567");
        game.Wait(0.1);
        game.Quit();
    }

    /// Relaunches, and accepts the privacy policy when it is asked for again. Answers whether it
    /// was.
    bool Relaunch() {
        game.Relaunch();
        const bool started = game.WaitUntil(
            [&] { return game.HasTarget("accept") || game.State().location.has_value(); });
        if (!started) throw std::runtime_error("The game did not start");
        const bool asked = game.HasTarget("accept");
        if (asked) {
            // Once the window has come in.
            game.Wait(0.5);
            game.Tap("accept");
        }
        game.DismissGreetings();
        return asked;
    }

    void ExpectTheLatePlayer() {
        const drive::GameState state = game.State();
        EXPECT_EQ(state.location, 4);
        EXPECT_EQ(state.wallet.at("Money"), 1234567);
        EXPECT_EQ(state.tutorials.at("dates_tutorial"), std::nullopt);
    }

    /// The settings with some keys taken out, as an older copy of them would be.
    std::string SettingsWithout(std::initializer_list<std::string_view> keys) {
        platform::MemoryFolder scratch;
        scratch.Write(StoredSettings::FileName, disk.Read(StoredSettings::FileName).value());
        StoredSettings settings(scratch);
        for (const std::string_view key : keys) settings.DeleteKey(key);
        settings.Save();
        return scratch.Read(StoredSettings::FileName).value();
    }

    drive::Driver game;
    platform::MemoryFolder& disk = game.Device().Memory();
};

TEST_F(LostSettingsTest, DamagedSettingsLeaveTheProgressAsItWas) {
    const std::string settings = disk.Read(StoredSettings::FileName).value();
    for (const std::string& damaged : {settings.substr(0, settings.size() / 2), std::string(),
                                       std::string("PK\x03\x04 not settings")}) {
        disk.Write(StoredSettings::FileName, damaged);
        Relaunch();
        ExpectTheLatePlayer();
        game.Quit();
    }

    disk.Write(StoredSettings::FileName, "{");
    disk.Write(StoredSettings::PreviousName, "");
    EXPECT_TRUE(Relaunch());
    ExpectTheLatePlayer();
    game.Wait(6);
    game.Quit();
    EXPECT_FALSE(Relaunch());
    ExpectTheLatePlayer();
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(LostSettingsTest, EveryStateThatAKillOrAFullDiskLeavesTheSettingsInKeepsTheProgress) {
    const std::string latest = disk.Read(StoredSettings::FileName).value();
    // The change before the latest, in a save of the settings that is cut off.
    const std::string before = SettingsWithout({"Music"});
    // A previous copy may be older than the save, here from before the slot machine's lesson.
    const std::string older =
        SettingsWithout({"slot_machine_tutorial_completed", "dates_tutorial_completed"});
    // A previous copy from before the privacy policy was accepted and the lessons were played.
    const std::string first =
        SettingsWithout({"PrivacyPolicyAccepted", "start_tutorial_completed",
                         "slot_machine_tutorial_completed", "dates_tutorial_completed"});
    const std::string damaged = latest.substr(0, latest.size() / 2);
    const std::string file(StoredSettings::FileName);
    const std::string previous(StoredSettings::PreviousName);
    const std::string fresh(StoredSettings::NewName);
    const std::string setAside(StoredSettings::DamagedName);

    struct State {
        const char* step;
        std::map<std::string, std::string> files;
        /// No readable settings hold the privacy policy's acceptance, so it is asked for again.
        bool asksConsent = false;
    };
    const State states[] = {
        {"saving, the new settings written", {{file, before}, {previous, older}, {fresh, latest}}},
        {"saving, the latest made the previous", {{previous, before}, {fresh, latest}}},
        {"saved", {{file, latest}, {previous, before}}},
        {"damaged", {{file, damaged}, {previous, older}}},
        {"recovering, the rescued settings written",
         {{file, damaged}, {previous, older}, {fresh, latest}}},
        {"recovering from the first settings, the rescued settings written",
         {{file, damaged}, {previous, first}, {fresh, latest}}},
        {"recovering, the damaged file set aside",
         {{setAside, damaged}, {previous, older}, {fresh, latest}}},
        {"recovered", {{file, latest}, {previous, older}, {setAside, damaged}}},
        {"the previous copy alone", {{previous, older}}},
        {"an earlier build's recovery cut off", {{setAside, damaged}, {previous, older}}},
        // As a full disk that refused the settings and took the save leaves them, or a backup.
        {"readable settings behind the save", {{file, older}, {previous, older}}},
        {"damaged with no previous copy", {{file, damaged}}, true},
        {"both copies damaged", {{file, damaged}, {previous, "{"}}, true},
        {"deleted", {}, true},
    };
    // Each row starts from the same save, whatever an earlier row made of it.
    std::map<std::string, std::optional<std::string>> save;
    for (const std::string& name : {std::string(SaveFile::Name), SaveFile::PreviousName}) {
        save[name] = disk.Read(name);
    }
    for (const bool full : {false, true}) {
        for (const State& state : states) {
            SCOPED_TRACE(testing::Message() << state.step << (full ? ", on a full disk" : ""));
            for (const auto& [name, bytes] : save) {
                if (bytes) disk.Write(name, *bytes);
            }
            for (const auto& name : {file, previous, fresh, setAside}) disk.Remove(name);
            for (const auto& [name, bytes] : state.files) disk.Write(name, bytes);
            disk.full = full;
            EXPECT_EQ(Relaunch(), state.asksConsent);
            ExpectTheLatePlayer();
            game.Wait(6);
            // What the disk holds now stays, and it has room again after the kill.
            disk.full = false;
            game.Kill();
            // Unless there was no room to store it.
            EXPECT_EQ(Relaunch(), full && state.asksConsent);
            ExpectTheLatePlayer();
            game.Quit();
        }
    }
    EXPECT_THAT(game.Errors(), Each(HasSubstr("No space left")));
}

}
}
