// A game on its main screen with the tutorials behind it, for playing the events by touch.
#pragma once

#include <gmock/gmock.h>

#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "locations/progress/location_controller.h"

namespace quorral::events {

class EventFlowTest : public testing::Test {
protected:
    void SetUp() override {
        game.SkipIntroduction();
        AwaitMainScreen();
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    template <class T>
    static T& Get() {
        return ManagersHolder::GetManager<T>();
    }
    template <class T>
    static T& OnScreen() {
        return *Ref<T>(CanvasRoot().GetInChildren<T>());
    }

    void Await(const std::function<bool()>& condition, std::string_view what) {
        if (!game.WaitUntil(condition)) throw drive::DriverError(fmt::format("No {}", what));
    }
    void AwaitTarget(std::string_view name) {
        Await([&] { return game.HasTarget(name); }, name);
    }
    void AwaitWindow(std::string_view name) {
        Await([&] { return game.HasWindow(name); }, name);
        game.Wait(0.5);
    }
    void Tap(std::string_view name) {
        AwaitTarget(name);
        game.Tap(name);
    }

    void AwaitMainScreen() {
        Await([] { return Scenes().Find("MainTest") != nullptr; }, "main screen");
        for (game.Wait(1); !game.Windows().empty(); game.Wait(1)) {
            Get<WindowsManager>().Close(game.Windows().back());
        }
    }
    void Relaunch() {
        game.Relaunch();
        AwaitMainScreen();
    }

    BigInt Amount(const std::string& currency) const {
        auto state = game.State();
        return state.wallet.contains(currency) ? state.wallet[currency]
                                               : state.eventWallet[currency];
    }

    drive::Driver game;
};

}
