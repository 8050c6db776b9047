/*
 * Draws the offered matches, moves each backed one to the placed list and finishes it once its end
 * date has passed. Initialize has to run first, since drawing, pricing and renewal read the
 * configuration it stores. From then on FixedUpdate drives the clock: it ends due matches, updates
 * _timeLeft and draws a new list when that runs out. The lists, the team pools and the re-draw
 * count live in _bets, the state that is saved, and the events tell the screens when to read it
 * again.
 */
#include "bets/bets_manager.h"

#include <algorithm>

#include "core/util/list_extensions.h"
#include "engine/base/narrow.h"
#include "locations/progress/location_controller.h"

namespace quorral::bets {
namespace {

constexpr TimeSpan HistoryLength = TimeSpan::FromDays(3);
constexpr float GirlBonusStep = 0.07f;
constexpr float LocationRewardFactor = 0.5f;
constexpr float BaseReward = 15000;
/// More than anybody pays for in a day, and few enough for the price to fit an int.
constexpr int MostRefreshes = 10'000;
constexpr int MaxLoserPoints = 17;
constexpr int MaxWinnerPoints = 19;

float& TeamCoefficient(BetsManager::BetData& bet, int teamIndex) {
    return teamIndex == 0 ? bet.firstTeamCoefficient : bet.secondTeamCoefficient;
}

// The loser gets 0 to 17 points and the winner from one more than that up to 19, so there is no
// tie: a loser with 17 meets a winner with 18 or 19. teamWinnerIndex must be set before.
void DrawScore(BetsManager::BetData& bet) {
    const int loser = BetsManager::GetScore(0, MaxLoserPoints + 1);
    const int winner = BetsManager::GetScore(loser + 1, MaxWinnerPoints + 1);
    bet.firstTeamPoints = bet.teamWinnerIndex == 0 ? winner : loser;
    bet.secondTeamPoints = bet.teamWinnerIndex == 0 ? loser : winner;
}

}

void BetsManager::BetData::Describe(RecordFields& fields) {
    fields.Add("id", id)
        .Add("type", type)
        .Add("firstTeam", firstTeam)
        .Add("secondTeam", secondTeam)
        .Add("girls", girls)
        .Add("endDate", endDate)
        .Add("firstTeamCoefficient", firstTeamCoefficient)
        .Add("secondTeamCoefficient", secondTeamCoefficient)
        .Add("firstTeamPoints", firstTeamPoints)
        .Add("secondTeamPoints", secondTeamPoints)
        .Add("teamWinnerIndex", teamWinnerIndex)
        .Add("selectedTeamIndex", selectedTeamIndex)
        .Add("rewardAmount", rewardAmount)
        .Add("status", status)
        .Add("collected", collected);
}

void BetsManager::Bets::Describe(RecordFields& fields) {
    fields.Add("availableBets", availableBets).Add("selectedBets", selectedBets);
    fields.Add("refreshCount", refreshCount).Add("refreshDate", refreshDate);
    fields.Add("normalTeams", normalTeams).Add("premiumTeams", premiumTeams);
    fields.Require(refreshCount >= 0 && refreshCount <= MostRefreshes, "absurd refreshCount");
}

void BetsManager::Initialize(Bets bets, config::Bets betsConfig, config::Girls girls,
                             config::Teams teams) {
    _bets = std::move(bets);
    _betsConfig = std::move(betsConfig);
    _girls = std::move(girls);
    _teams = std::move(teams);

    std::erase(_bets.availableBets, nullptr);
    std::erase(_bets.selectedBets, nullptr);
    RefillShortPools();
    // Both must be empty: a player who has backed every offered match also has an empty first
    // list, and has to wait for the renewal.
    if (_bets.availableBets.empty() && _bets.selectedBets.empty()) {
        SetRefreshDate();
        UpdateBets();
    }
    DropOldMatches();
}

TimeSpan BetsManager::GetSelectedBetTimeLeft(int index) const {
    return _bets.selectedBets.at(index)->endDate - DateTime::Now();
}

int BetsManager::GetRefreshPrice() const {
    // With refreshPrice 500 the price goes 0, 500, 1000 as refreshCount goes 0, 1, 2. The product
    // is taken in 64 bits before it is narrowed.
    return Narrow(std::int64_t{_bets.refreshCount} * _betsConfig.refreshPrice);
}

void BetsManager::RefreshBets() {
    for (auto& bet : _bets.availableBets) bet = CreateBetData(bet->id);
    AvailableBetsUpdatedEvent.Raise();
}

std::vector<config::Girl> BetsManager::GetGirls(const std::vector<int>& ids) const {
    std::vector<config::Girl> girls;
    for (const int id : ids) {
        if (const auto* girl = FindBy(_girls.girls, &config::Girl::id, id)) girls.push_back(*girl);
    }
    return girls;
}

bool BetsManager::CheckGirlActive(int girlId) const {
    return std::ranges::any_of(_bets.selectedBets, [=](const auto& bet) {
        return bet->status != Status::Finished && FindBy(bet->girls, &config::Girl::id, girlId);
    });
}

int BetsManager::GetBetPrice(int betId, const std::vector<int>& girlsIds) const {
    std::int64_t price = _betsConfig.bets.at(betId).price;
    // Goes through the configured girls, not the ids, so an id repeated in girlsIds is charged
    // once and an unknown one adds nothing.
    for (const auto& girl : _girls.girls) {
        if (IndexOf(girlsIds, girl.id) >= 0) price += girl.price;
    }
    return Narrow(price);
}

float BetsManager::GetCoefficient(float coefficient, const std::vector<int>& girlsIds) const {
    return GetCoefficient(coefficient, GetGirls(girlsIds));
}

float BetsManager::GetCoefficient(float coefficient, const std::vector<config::Girl>& girls) const {
    for (const auto& girl : girls) {
        const int girlIndex = _locationController->GetGirlIndex(girl.locationId, girl.id);
        const int steps = _locationController->CountTotalCompletedSteps(girl.locationId, girlIndex);
        // A girl with id 3 and 4 completed steps adds 3 * 5 * 0.07 = 1.05 to the odds; the + 1
        // gives her a bonus before any step is done.
        coefficient += static_cast<float>(girl.id * (steps + 1)) * GirlBonusStep;
    }
    return coefficient;
}

int BetsManager::GetRewardAmount(int betIndex, int teamIndex,
                                 const std::vector<int>& girlsIds) const {
    return GetRewardAmount(betIndex, teamIndex, GetGirls(girlsIds));
}

int BetsManager::GetRewardAmount(int betIndex, int teamIndex,
                                 const std::vector<config::Girl>& girls) const {
    // Single precision in exactly this order: it decides the last coin.
    const float odds =
        GetCoefficient(TeamCoefficient(*_bets.availableBets.at(betIndex), teamIndex), girls);
    // Odds of 2 with a highest location id of 4 give 2 * (4 * 0.5) * 15000 = 60000.
    const float scale =
        static_cast<float>(_locationController->MaxLocationId()) * LocationRewardFactor;
    return BigInt::FromDouble(odds * scale * BaseReward).ToInt();
}

int BetsManager::GetScore(int min, int max) {
    return Random().Range(min, max);
}

void BetsManager::PlaceBet(int betIndex, int teamIndex, const std::vector<int>& girlsIds) {
    const auto bet = _bets.availableBets.at(betIndex);
    // Must come before the odds are raised and the match leaves the offered list: the reward
    // starts from the bare odds at betIndex, and would otherwise count the girls' bonus twice or
    // belong to another match.
    bet->rewardAmount = GetRewardAmount(betIndex, teamIndex, girlsIds);
    bet->girls = GetGirls(girlsIds);
    bet->status = Status::MatchStarted;
    bet->endDate = DateTime::Now() + _betsConfig.matchTime;
    bet->selectedTeamIndex = teamIndex;
    DrawScore(*bet);
    float& odds = TeamCoefficient(*bet, teamIndex);
    odds = GetCoefficient(odds, bet->girls);

    _bets.selectedBets.push_back(bet);
    // Later matches move up one position but keep their ids, so from here on the two can differ.
    _bets.availableBets.erase(_bets.availableBets.begin() + betIndex);
    AvailableBetsUpdatedEvent.Raise();
    SelectedBetsUpdatedEvent.Raise();
}

void BetsManager::SetCollected(BetData& bet) {
    bet.collected = true;
    CollectedBetEvent.Raise();
}

void BetsManager::FixedUpdate() {
    FinishMatches();
    _timeLeft = GetAvailableBetsTimeLeft();
    if (_timeLeft <= TimeSpan::Zero()) Renew();
}

void BetsManager::FinishMatches() {
    bool anyFinished = false;
    for (const auto& bet : _bets.selectedBets) {
        if (bet->status == Status::Finished || bet->endDate > DateTime::Now()) continue;
        bet->status = Status::Finished;
        bet->collected = !bet->IsWon();
        anyFinished = true;
    }
    if (anyFinished) SelectedBetsUpdatedEvent.Raise();
}

void BetsManager::Renew() {
    // The list comes last, so that whoever hears of it reads the new day's date and price.
    ResetAvailableTeams();
    SetRefreshDate();
    _bets.refreshCount = 0;
    UpdateBets();
}

void BetsManager::DropOldMatches() {
    std::erase_if(_bets.selectedBets, [](const auto& bet) {
        // Tests the winner and not the status, as matches that ended while the game was closed
        // have not been through FinishMatches yet. An unpaid win is kept however old it is.
        const bool owed = bet->IsWon() && !bet->collected;
        return !owed && DateTime::Now() - bet->endDate >= HistoryLength;
    });
}

void BetsManager::ResetAvailableTeams() {
    _bets.normalTeams = _teams.normalTeams;
    _bets.premiumTeams = _teams.premiumTeams;
}

void BetsManager::RefillShortPools() {
    // A match takes two teams. Both pools are refilled even if only one is short: with 1 premium
    // and 6 normal teams left, the normal ones already drawn come back too.
    if (_bets.normalTeams.size() < 2 || _bets.premiumTeams.size() < 2) ResetAvailableTeams();
}

void BetsManager::SetRefreshDate() {
    // With a startTime of 06:00, a renewal on Monday at 06:00 sets Tuesday 06:00, so the next
    // fixed step does not renew again.
    _bets.refreshDate = DateTime::Today().AddDays(1) + _betsConfig.startTime;
    _timeLeft = GetAvailableBetsTimeLeft();
}

void BetsManager::UpdateBets() {
    _bets.availableBets.clear();
    for (int index = 0; index < std::ssize(_betsConfig.bets); ++index) {
        _bets.availableBets.push_back(CreateBetData(index));
    }
    AvailableBetsUpdatedEvent.Raise();
}

std::shared_ptr<BetsManager::BetData> BetsManager::CreateBetData(int index) {
    const config::Bet& entry = _betsConfig.bets.at(index);
    auto bet = std::make_shared<BetData>();
    bet->id = index;
    bet->type = entry.type;
    bet->firstTeamCoefficient = Random().Range(entry.minCoefficient, entry.maxCoefficient);
    bet->secondTeamCoefficient = Random().Range(entry.minCoefficient, entry.maxCoefficient);

    RefillShortPools();
    // By reference, so that the teams drawn leave the saved pool and the second draw cannot pick
    // the first team's entry again.
    auto& pool = entry.type == BetType::Premium ? _bets.premiumTeams : _bets.normalTeams;
    bet->firstTeam = TakeRandomElement(pool);
    bet->secondTeam = TakeRandomElement(pool);
    // Independent of the odds, and already fixed while the match is on offer; PlaceBet only draws
    // a score that agrees with it.
    bet->teamWinnerIndex = Random().Range(0, 100) > 50 ? 1 : 0;
    return bet;
}

}
