/*
 * Takes a new player through a fixed script of taps and then the slot machine's tutorial. The
 * order of the taps matters: Player::Tap waits for its control and gives up if it never comes.
 */
#include "bot/features.h"
#include "core/tutorial/tutorial_manager.h"

namespace quorral::bot {
namespace {

void FollowWalkthrough(Player& player) {
    const auto heading = player.Use(Feature::Upgrades);
    for (const char* control :
         {"previousGirl", "upgradePanel/upgrade", "row1/buy", "chatTab", "message/photo", "close",
          "roomTab", "upgradePanel/upgrade", "row1/buy"}) {
        player.Tap(control);
        player.Wait(Player::Pause);
    }
    AnswerWindows(player);
    OpenTab(player, "slotTab");
}

void FollowSlotTutorial(Player& player) {
    constexpr double SecondsPerSpin = 4.5;
    constexpr int MostSteps = 20;
    const auto completed = [] {
        return Read<TutorialManager>().IsCompleted(tutorial::SlotMachine);
    };
    // Stops early when the tutorial is completed; after 20 steps without that, the Await below
    // allows another minute before it throws.
    for (int step = 0; step < MostSteps && !completed(); ++step) {
        player.Tap(player.Sees("continue") ? "continue" : "machine/spin");
        AnswerWindows(player, SecondsPerSpin);
    }
    player.Await(completed, "the end of the slot machine's tutorial");
}

}

void PlayIntroduction(Player& player) {
    FollowWalkthrough(player);
    FollowSlotTutorial(player);
}

}
