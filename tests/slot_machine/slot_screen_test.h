// A fixture that plays the slot screen by touch, and can decide what a spin draws.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "slot_machine/screen/slot_machine_view.h"
#include "slot_machine/tournament/tournament_manager.h"
#include "support/main_screen_test.h"

namespace quorral::slot_machine {

class SlotScreenTest : public MainScreenTest {
protected:
    using Item = SlotMachineItem;

    static constexpr auto SpinButtonName = "machine/spin";

    void SetUp() override {
        MainScreenTest::SetUp();
        spinPixel = game.FindTarget(SpinButtonName).value().pixel;
        WatchScreen();
    }

    static tournament::TournamentManager& Tournament() {
        return Get<tournament::TournamentManager>();
    }
    static bool IsIdle() { return Get<SlotMachine>().State() == SlotMachineState::Idle; }

    void Relaunch() {
        MainScreenTest::Relaunch();
        WatchScreen();
    }

    /// Leaves the reels stopping on that triple. The first draws only use up the bets for which
    /// the tournament has other weights.
    void StartWinning(Item item) {
        const auto wins = [=](int seed) {
            Random() = RandomGenerator(seed);
            return Get<SlotMachine>().GetReward().combination == Triple(item);
        };
        for (int i = 0; i < 30; ++i) wins(i);
        int seed = 0;
        while (!wins(seed)) ASSERT_LT(++seed, 10000);

        game.Tap(spinPixel);
        ASSERT_FALSE(IsIdle());
        while (Get<SlotMachine>().State() == SlotMachineState::Spinning) {
            Random() = RandomGenerator(seed);
            game.RunFrames(1);
        }
    }
    /// Returns as the presentation begins.
    void Win(Item item) {
        StartWinning(item);
        ASSERT_TRUE(game.WaitUntil(IsIdle));
        ASSERT_EQ(shown.back().combination, Triple(item));
    }
    void FinishSpins() {
        ASSERT_TRUE(game.WaitUntil([&] { return finished == std::ssize(shown) && IsIdle(); }));
    }

    /// Taps every spot at once, up to the accept button.
    void DigRaid() {
        ASSERT_TRUE(game.WaitUntil([&] { return game.HasWindow("RaidWindow"); }));
        for (int round = 0; round < 20 && !game.HasTarget("accept"); ++round) {
            for (const drive::Target& spot : game.Targets()) {
                if (spot.name.find("/pin") != std::string::npos) game.Tap(spot.pixel);
            }
            game.Wait(2.8);
        }
    }
    void TapThrice(std::string_view name) {
        const Vec2 place = game.FindTarget(name).value().pixel;
        for (int i = 0; i < 3; ++i) game.Tap(place);
    }

    Vec2 spinPixel;
    /// Since the last launch.
    std::vector<SlotMachine::Reward> shown;
    int finished = 0;

private:
    void WatchScreen() {
        shown.clear();
        finished = 0;
        auto* view = CanvasRoot().GetInChildren<SlotMachineView>();
        view->RewardShownEvent.Subscribe(view, [this](const auto& won) { shown.push_back(won); });
        view->AnimationCompletedEvent.Subscribe(view, [this] { ++finished; });
    }
};

}
