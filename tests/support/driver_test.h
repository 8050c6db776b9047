// The base of the fixtures that play the whole game by touch. A logged error fails the test.
#pragma once

#include <gmock/gmock.h>

#include "core/registry/managers_holder.h"
#include "core/save/data_save_system.h"
#include "drive/driver.h"

namespace quorral {

class DriverTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    template <class T>
    static T& Get() {
        return ManagersHolder::GetManager<T>();
    }

    /// Throws, and so ends the test, when the condition does not come true.
    void Await(const std::function<bool()>& condition, std::string_view what) {
        if (!game.WaitUntil(condition)) throw drive::DriverError("No " + std::string(what));
    }
    void AwaitTarget(std::string_view name) {
        Await([&] { return game.HasTarget(name); }, name);
    }
    void TapWhenReachable(std::string_view name) {
        AwaitTarget(name);
        game.Tap(name);
    }
    /// Ends the game as a kill would, just after a save: the next launch starts from the state of
    /// this very moment.
    void KillJustAfterASave() {
        Get<DataSaveSystem>().SaveNow();
        game.Kill();
    }

    drive::Driver game;
};

}
