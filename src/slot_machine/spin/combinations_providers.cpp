/*
 * Decides a spin's symbols through providers that may each decline. The tutorial provider steps
 * through a fixed script, while the other two roll on their own weight tables, which are adjusted
 * before the roll for roses, the secret room and, in the tournament, the energy already bet. A
 * call to GetSpinResult can use something up, a script step or part of the energy pool, so it
 * belongs to one real spin.
 */
#include "slot_machine/spin/combinations_providers.h"

#include <algorithm>

#include "core/save/data_saver.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "events/dates/roses_manager.h"
#include "secret_room/secret_room_locker.h"
#include "slot_machine/spin/slot_machine.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::slot_machine {
namespace {

using events::dates::RosesManager;
using Item = SlotMachineItem;

constexpr Combination TutorialScript[] = {
    {Item::PiggyBank, Item::PiggyBank, Item::Attack},
    Triple(Item::PiggyBank),
    Triple(Item::Coins),
    Triple(Item::Attack),
    {Item::PiggyBank, Item::Attack, Item::Jackpot},
    Triple(Item::Jackpot),
    {Item::Coins, Item::Coins, Item::Jackpot},
    Triple(Item::Energy),
};

constexpr int InitialEnergyPool = 30;
constexpr int BoostedEventWeight = 20;
constexpr int UsualEventWeight = 5;

}

std::optional<Combination> TutorialCombinationsProvider::GetSpinResult() {
    if (_tutorialManager->IsCompleted(tutorial::SlotMachine)) return std::nullopt;
    // Once the script has run out this provider declines, even if the tutorial is not yet
    // completed.
    if (_position >= std::size(TutorialScript)) return std::nullopt;
    return TutorialScript[_position++];
}

// The rose weight is remembered before the first update can set it to 0, so that it can be put
// back later.
WeightedCombinationsProvider::WeightedCombinationsProvider(std::string logName,
                                                           CombinationWeights initialWeights)
    : _logName(std::move(logName)),
      _weights(std::move(initialWeights)),
      _initialRoseWeight(_weights.WeightOf(Item::Rose)) {
    _rosesManager->OnRosesUpdated.Subscribe(this,
                                            &WeightedCombinationsProvider::OnRosesAmountUpdated);
    // The event reports later changes; this call applies the amount held at the start.
    OnRosesAmountUpdated();
}

std::optional<Combination> WeightedCombinationsProvider::Draw() {
    // This must come before Total is read, so that the roll fits the table without keys.
    if (_secretRoomLocker->Unlocked()) SetWeight(Item::Key, 0);
    return _weights.CombinationFor(Random().Range(0, _weights.Total()));
}

void WeightedCombinationsProvider::OnRosesAmountUpdated() {
    const bool full = _rosesManager->CurrentRoses() >= RosesManager::MaxRoses;
    SetWeight(Item::Rose, full ? 0 : _initialRoseWeight);
    LogInfo("[{}] {} ROSE", _logName, full ? "REMOVE" : "ADD");
}

SlotMachineCombinationsProvider::SlotMachineCombinationsProvider(CombinationWeights weights)
    : WeightedCombinationsProvider("SlotMachineCombinationsProvider", std::move(weights)) {}

std::optional<Combination> SlotMachineCombinationsProvider::GetSpinResult() {
    const auto combination = Draw();
    // The random band is filled here, so the result is never empty and the slot machine can take
    // its value unchecked.
    return combination ? *combination : DrawRandomMix();
}

// The slot machine passes itself while it is still being built, so the constructor may store the
// reference but must not read the bet through it.
SlotMachineTournamentCombinationsProvider::SlotMachineTournamentCombinationsProvider(
    const SlotMachine& slotMachine)
    : WeightedCombinationsProvider("SlotMachineTournamentCombinationsProvider",
                                   CombinationWeights::Tournament()),
      _slotMachine(slotMachine) {
    // The bets only ever use the pool up.
    _energyPool = _dataSaver->GetData(EnergyPoolKey, InitialEnergyPool, [](int pool) {
        return pool >= 0 && pool <= InitialEnergyPool;
    });
}

std::optional<Combination> SlotMachineTournamentCombinationsProvider::GetSpinResult() {
    if (!_tournamentManager->Active()) return std::nullopt;
    // The weight is chosen before the bet is taken from the pool, so the spin that empties it is
    // still boosted. With bets of 12 the pool goes 30, 18, 6, 0: three spins use weight 20 and the
    // fourth uses 5.
    SetWeight(Item::Event, _energyPool > 0 ? BoostedEventWeight : UsualEventWeight);
    _energyPool = std::max(0, _energyPool - _slotMachine.CurrentBet());
    _dataSaver->PutData(EnergyPoolKey, _energyPool);
    return Draw();
}

}
