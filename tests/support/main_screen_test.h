// A fixture for flow tests: the main screen of a player who is past the tutorials.
#pragma once

#include <gmock/gmock.h>

#include "support/driver_test.h"

namespace quorral {

class MainScreenTest : public DriverTest {
protected:
    void SetUp() override {
        game.SkipIntroduction();
        EnterMainScreen();
    }

    static int Amount(CurrencyType currency) {
        return Get<QuorralWallet>().GetCurrency(currency).ToInt();
    }

    void Relaunch(TimeSpan away = {}) {
        game.Quit();
        game.Device().clock.Pass(away);
        game.Relaunch();
        EnterMainScreen();
    }
    /// Takes nothing that the windows offer.
    void CloseWindows() {
        game.Wait(1);
        for (int tries = 0; tries < 20 && !game.Windows().empty(); ++tries) {
            game.TapIfReachable("close");
            game.Wait(1);
        }
        ASSERT_THAT(game.Windows(), testing::IsEmpty());
    }
    /// Waits for the control to come within reach, taps it, and lets what follows settle.
    void Tap(const std::string& name, double settle = 0.5) {
        EXPECT_TRUE(game.WaitUntil([&] { return game.HasTarget(name); }, 10)) << name;
        game.Tap(name);
        game.Wait(settle);
    }
    int CountEvents(std::string_view name) {
        const auto& events = game.Device().analytics.routed;
        return std::ranges::count_if(events, [&](auto& event) { return event.name == name; });
    }

private:
    void EnterMainScreen() {
        const auto loaded = [&] { return std::ranges::count(game.SceneNames(), "MainTest") > 0; };
        ASSERT_TRUE(game.WaitUntil(loaded));
        CloseWindows();
    }
};

}
