// A player's whole game: three short visits a day, from a new install to the coming-soon window.
#pragma once

#include <random>

#include "bot/diary.h"
#include "bot/player.h"

namespace quorral::bot {

class Playthrough {
public:
    /// The game has to be newly installed.
    explicit Playthrough(drive::Driver& game);

    /// Stops early when the game is finished.
    void PlayDays(int count);
    bool IsFinished() const { return _player.windowsMet.contains("ComingSoonWindow"); }
    void PrintSummary() const { _diary.PrintSummary(); }
    std::vector<std::string> Omissions() const;

private:
    void PlayDay(DateTime day);
    void Launch(DateTime time);
    void PlayVisit(bool isFirstOfTheDay);

    drive::Driver& _game;
    Player _player;
    Diary _diary;
    std::mt19937_64 _seeds;
    bool _introduced = false;
};

}
