/*
 * Clears whatever windows the game puts up. AnswerWindows waits for a window, reads its name and
 * calls the function listed for it, or Dismiss when none is listed. Other visits call it after
 * taps that may open something.
 */
#include "bot/features.h"

namespace quorral::bot {
namespace {

/// Never presses a button that buys. Some windows have nothing to press, and go by themselves.
void Dismiss(Player& player) {
    player.TapUntilClosed(player.TopWindow(), {"ok", "close", "RoomCompletedWindow/next"});
}

const std::map<std::string, void (*)(Player&)> Answers{
    {"DailyBonusWindow", AnswerWheel},
    {"RewardCalendarWindow", AnswerCalendar},
    {"MidweekPhotoPackWindow", AnswerPhotoPack},
    {"WeekendPhotoPackWindow", AnswerPhotoPack},
    {"TournamentFinishedWindow", AnswerTournamentResult},
    {"RaidWindow", AnswerRaid},
    {"DialogWindow", AnswerDialog},
    {"RateUsWindow", AnswerRateUs},
    {"TournamentWindow", AnswerLeaderboard},
};

}

void AnswerWindows(Player& player, double calm) {
    constexpr int LongestChain = 30;
    int answered = 0;
    // Ends after calm seconds in a row with no window. A window that opens during the last pause
    // still keeps the loop going.
    for (double waited = 0; waited < calm || !player.TopWindow().empty(); waited += Player::Pause) {
        player.Wait(Player::Pause);
        if (player.TopWindow().empty()) continue;
        // It may have opened a frame ago, and is read before it is answered.
        player.Wait(Player::Pause);
        const std::string window = player.TopWindow();
        if (window.empty()) continue;
        // The 31st window in one call throws, so a window that reopens each time cannot keep the
        // bot here for ever.
        if (++answered > LongestChain) throw drive::DriverError(window + " keeps coming back");
        player.windowsMet.insert(window);
        const auto answer = Answers.find(window);
        answer == Answers.end() ? Dismiss(player) : answer->second(player);
        // The loop's own step adds Pause back, so the count of quiet time restarts at exactly 0.
        waited = -Player::Pause;
    }
}

void PeekAtLocks(Player& player) {
    OpenTab(player, "roomTab");
    for (const char* control : {"frozenGirls", "betsTab", "datesTab"}) {
        player.Tap(control);
        AnswerWindows(player);
    }
}

void OpenTab(Player& player, const std::string& tab) {
    player.Tap(tab);
    AnswerWindows(player);
}

}
