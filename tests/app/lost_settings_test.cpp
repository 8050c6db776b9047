// A late player whose stored settings are damaged on the disk keeps the game.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/saves.h"
#include "engine/host/stored_settings.h"

namespace quorral {
namespace {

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

    drive::Driver game;
    DataFolder& disk = game.Device().data;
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

}
}
