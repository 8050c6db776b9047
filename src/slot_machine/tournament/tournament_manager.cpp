/*
 * Keeps a ranking of the player and simulated opponents, whose points grow with the clock.
 * Initialize either resumes saved data or starts afresh, and must run before anything reads the
 * current player. After that the fixed steps add points while the tournament is active and close
 * its pack when the time is over. The player's record is shared between the list and its own
 * pointer, so a change through one shows in the other.
 */
#include "slot_machine/tournament/tournament_manager.h"

#include <algorithm>
#include <limits>

#include "core/analytics/analytics_manager.h"
#include "core/shop/packs_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/util/list_extensions.h"
#include "engine/base/log.h"

namespace quorral::slot_machine::tournament {
namespace {

constexpr TimeSpan PointsUpdateCountDown = TimeSpan::FromMinutes(30);
constexpr std::int64_t MaxDriftPeriods = 15;
constexpr TimeSpan PackOfferTime = TimeSpan::FromDays(2);
constexpr std::size_t NicknameDigits = 5;

/// Whether the player's record is one of the list, and no record is missing.
bool IsWhole(const TournamentData& data) {
    // The player is looked up by pointer, so an equal copy in the list does not count. Later code
    // dereferences these records without a check.
    return IndexOf(data.players, data.currentPlayer) >= 0 && IndexOf(data.players, nullptr) < 0;
}

}

void TournamentData::Describe(RecordFields& fields) {
    fields.Add("currentPlayerId", currentPlayerId).Add("currentPlayer", currentPlayer);
    fields.Add("players", players).Add("sessionEnd", sessionEnd);
    fields.Add("tournamentStart", tournamentStart).Add("rewardCollected", rewardCollected);
}

void TournamentManager::Initialize(std::optional<TournamentData> tournamentData,
                                   config::Tournament tournamentConfig) {
    // The configuration comes first because both branches below read it.
    _config = std::move(tournamentConfig);
    if (tournamentData && IsWhole(*tournamentData)) {
        _data = std::move(*tournamentData);
        Resume();
    } else {
        StartNew();
    }
}

bool TournamentManager::Active() const {
    return TimeLeft() > TimeSpan::Zero() && _tutorialManager->IsCompleted(tutorial::SlotMachine);
}

TimeSpan TournamentManager::TimeLeft() const {
    return _data.tournamentStart.AddDays(_config.daysDuration) - DateTime::Now();
}

std::vector<Player> TournamentManager::Players() const {
    std::vector<Player> players;
    for (const auto& player : Ranking()) players.push_back(*player);
    return players;
}

int TournamentManager::CurrentPlayerPlace() const {
    return IndexOf(Ranking(), _data.currentPlayer);
}

void TournamentManager::SetCurrentPlayerAvatar(std::string avatar) {
    _data.currentPlayer->avatar = std::move(avatar);
    CurrentPlayerUpdatedEvent.Raise();
}

void TournamentManager::FixedUpdate() {
    if (Active()) {
        DriftPoints();
    } else if (TimeLeft() <= TimeSpan::Zero()) {
        // The tournament is also inactive during the tutorial, when the offer is still to come.
        ClosePack();
    }
}

void TournamentManager::StartNew() {
    _data = {};
    for (int id = 1; id <= PlayersCount; ++id) {
        _data.players.push_back(std::make_shared<Player>(MakeOpponent(id)));
    }
    // Both times start equal, so the opponents' first gain is at least 30 minutes away.
    _data.sessionEnd = _data.tournamentStart = DateTime::Now();
    LogInfo("config = {}", _config.daysDuration);
    LogInfo("time left = {}", TimeLeft().ToString());

    _data.currentPlayer = std::make_shared<Player>(
        Player{.nickname = MakeNickname(), .avatar = _config.defaultAvatar});
    _data.players.push_back(_data.currentPlayer);
}

void TournamentManager::Resume() {
    OfferPackNearTheEnd();
    // Catches up on the time since the last gain before the place is reported.
    DriftPoints();
    _analyticsManager->SendCustomEvent(
        "winter_tournament",
        {{"currentPoints", CurrentPlayer().points}, {"currentPlace", CurrentPlayerPlace()}});
}

void TournamentManager::OfferPackNearTheEnd() {
    // A negative time left passes too; the next fixed step then closes the pack.
    if (TimeLeft() > PackOfferTime) return;
    Pack* pack = _packsManager->GetPack(WinterTournamentPack::Id);
    if (pack && !pack->IsAvailable() && !pack->IsCompleted()) pack->SetAvailable(true);
}

void TournamentManager::ClosePack() {
    Pack* pack = _packsManager->GetPack(WinterTournamentPack::Id);
    if (pack && !pack->IsCompleted()) pack->SetCompleted(true);
}

void TournamentManager::DriftPoints() {
    const auto now = DateTime::Now();
    const TimeSpan elapsed = now - _data.sessionEnd;
    if (elapsed < PointsUpdateCountDown) return;

    // 95 minutes count as 3 periods, and the 5 left over are dropped because the clock restarts
    // from now. Longer absences stop at 15 periods, or seven and a half hours.
    const auto periods = static_cast<int>(
        std::min(elapsed.Ticks() / PointsUpdateCountDown.Ticks(), MaxDriftPeriods));
    _data.sessionEnd = now;

    const auto count = static_cast<std::size_t>(Random().Range(5, 50));
    // This copies the pointers: the shuffle leaves the saved order alone, while the points below
    // reach the real records.
    auto gainers = _data.players;
    Shuffle(gainers);
    // The limit keeps resize from adding null records to a short list.
    gainers.resize(std::min(count, gainers.size()));
    for (const auto& player : gainers) {
        // The player can be among those picked and is passed over, so one opponent fewer gains.
        if (player->id == CurrentPlayerId()) continue;
        // One draw is multiplied by the periods: 7 points over 3 periods add 21.
        player->points = AddClamped(player->points, Random().Range(1, 10) * periods);
    }
    CurrentPlayerUpdatedEvent.Raise();
}

Player TournamentManager::MakeOpponent(int id) const {
    const bool choseAvatar = Random().Range(0, 100) < 90;
    Player opponent;
    opponent.id = id;
    opponent.nickname = MakeNickname();
    opponent.avatar = choseAvatar ? RandomElement(_config.avatars) : _config.defaultAvatar;
    opponent.points = Random().Range(0, 100);
    return opponent;
}

std::string TournamentManager::MakeNickname() const {
    using Limits = std::numeric_limits<int>;
    std::string number;
    // Numbers of fewer than six characters are drawn again, so that five remain after the first is
    // cut. "-4821337" gives 48213, and "4821337" gives 82133.
    while (number.size() <= NicknameDigits) {
        number = std::to_string(Random().Range(Limits::min(), Limits::max()));
    }
    // The first character may be a sign.
    return FormatText(_config.defaultNicknameKey, number.substr(1, NicknameDigits));
}

std::vector<std::shared_ptr<Player>> TournamentManager::Ranking() const {
    auto ranking = _data.players;
    // Stable, so equal points keep the list's order, in which StartNew puts the player last.
    std::ranges::stable_sort(ranking, std::greater(), &Player::points);
    return ranking;
}

}
