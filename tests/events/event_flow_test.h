// A game on its main screen with the tutorials behind it, for playing the events by touch.
#pragma once

#include <gmock/gmock.h>

#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/scenes.h"
#include "locations/progress/location_controller.h"
#include "support/driver_test.h"

namespace quorral::events {

// Base of the event tests. Names are waited for before they are tapped, so a derived test can list
// its touches without timing each window.
class EventFlowTest : public DriverTest {
protected:
    void SetUp() override {
        game.SkipIntroduction();
        game.DismissGreetings();
    }

    template <class T>
    static T& OnScreen() {
        // Finds the first T under the canvas root, so the screen that holds it must already be
        // open.
        return *Ref<T>(CanvasRoot().GetInChildren<T>());
    }

    void AwaitWindow(std::string_view name) {
        Await([&] { return game.HasWindow(name); }, name);
        // Gives the window half a second more after it appears before the test goes on.
        game.Wait(0.5);
    }
    void Tap(std::string_view name) { TapWhenReachable(name); }

    void Relaunch() {
        game.Relaunch();
        game.DismissGreetings();
    }

    BigInt Amount(const std::string& currency) const {
        // The main wallet is searched before the event one, so "Money" and "Dice" can be asked for
        // in the same way.
        auto state = game.State();
        return state.wallet.contains(currency) ? state.wallet[currency]
                                               : state.eventWallet[currency];
    }
};

}
