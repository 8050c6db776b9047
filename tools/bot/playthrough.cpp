#include "bot/playthrough.h"

#include "bot/features.h"

namespace quorral::bot {
namespace {

constexpr double VisitHours[] = {8, 13.5, 20};
/// A visit starts this much later than the one of the day before, so that what comes back after
/// 24 hours is there again.
constexpr TimeSpan DailyDelay = TimeSpan::FromMinutes(2);

bool IsShopGrant(const platform::RecordingAnalytics::Routed& event) {
    const AnalyticsValues::value_type fromShop{"source", std::string("iap")};
    return std::ranges::count(event.parameters, fromShop) > 0;
}

}

Playthrough::Playthrough(drive::Driver& game)
    : _game(game), _player(game), _seeds(game.Device().settings.seed) {}

void Playthrough::PlayDays(int count) {
    DateTime day = DateTime::Today();
    for (int played = 0; played < count && !IsFinished(); ++played) {
        PlayDay(day);
        day = day.AddDays(1) + DailyDelay;
    }
}

std::vector<std::string> Playthrough::Omissions() const {
    return _diary.Omissions(_game.Device().analytics, _player.windowsMet);
}

void Playthrough::PlayDay(DateTime day) {
    TimeSpan played;
    for (const double hour : VisitHours) {
        const DateTime start = day + TimeSpan::FromHours(hour);
        Launch(start);
        PlayVisit(hour == VisitHours[0]);
        played = played + (DateTime::Now() - start);
        if (IsFinished()) break;
    }
    if (std::ranges::any_of(_game.Device().analytics.routed, IsShopGrant)) {
        throw drive::DriverError("A tap took something from the shop");
    }
    _diary.CloseDay(_player.ledger.TakeAccounts(), played);
}

void Playthrough::Launch(DateTime time) {
    _game.Quit();
    _game.Device().clock.Reset(time);
    // With one seed for all launches, every visit would have the same luck.
    _game.Device().settings.seed = _seeds();
    _game.Relaunch();
    _player.BeginVisit();
    // The first launch asks to accept the privacy policy, which a new player reads.
    if (!_introduced) {
        _player.Await([&] { return _player.HasWindow("PrivacyPolicyWindow"); },
                      "the privacy policy");
        _player.Wait(1);
    }
    _player.TapUntil({"accept"},
                     [&] { return std::ranges::count(_game.SceneNames(), "MainTest"); });
    _player.ledger.Watch(ManagersHolder::GetManager<QuorralWallet>());
    if (!std::exchange(_introduced, true)) {
        PlayIntroduction(_player);
        PeekAtLocks(_player);
    }
    AnswerWindows(_player);
}

void Playthrough::PlayVisit(bool isFirstOfTheDay) {
    // Before the first spins of a tournament, its button offers to take part.
    VisitLeaderboard(_player);
    PlayFrozenGirls(_player);
    PlayDates(_player);
    VisitSecretRoom(_player);
    SpendEnergy(_player);
    ClaimCalendarDay(_player);
    if (isFirstOfTheDay) {
        ClimbEnergyLadder(_player);
        ClimbCoinLadder(_player);
    }
    SpendEnergy(_player);
    PlayBets(_player);
    ReadChats(_player);
    BuyUpgrades(_player);
}

}
