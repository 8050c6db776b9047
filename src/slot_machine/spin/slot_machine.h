// The state of the machine and its bet: takes a spin's energy, draws it and says what it is worth.
#pragma once

#include "core/wallet/wallet.h"
#include "slot_machine/spin/combinations_providers.h"

namespace quorral::inline core {
class AnalyticsManager;
}

namespace quorral::slot_machine {

class SlotMachineRewardsProvider;

enum class SlotMachineState { Idle, Spinning, Stopping };

/// The slot screen calls StartSpin, StartStoppingSpin, GetReward and StopSpin in this order, and
/// credits the reward itself. None of them checks the state.
class SlotMachine : public Manager {
public:
    struct Reward {
        Combination combination{};
        /// The combination's multiplier times the bet.
        int rewardValue = 0;
    };

    SlotMachine() = default;
    SlotMachine(const SlotMachine&) = delete;

    SlotMachineState State() const { return _state; }
    /// 0 until the slot screen sets it.
    int CurrentBet() const { return _currentBet; }
    void UpdateBet(int betValue) { _currentBet = betValue; }

    bool CheckSpinAvailable() const;
    /// Announces the spin and then takes the bet; false when the energy does not cover it.
    bool StartSpin();
    void StartStoppingSpin() { SetState(SlotMachineState::Stopping); }
    void StopSpin() { SetState(SlotMachineState::Idle); }

    /// Draws anew on every call.
    Reward GetReward();
    /// What a combination pays for a bet of 1.
    int GetMultiplier(const Combination& combination) const;

    /// On every assignment, also of the state that the machine already has.
    Event<SlotMachineState> StateUpdatedEvent;

private:
    void SetState(SlotMachineState state);
    Combination DrawCombination();

    SlotMachineState _state = SlotMachineState::Idle;
    int _currentBet = 0;
    TutorialCombinationsProvider _tutorialProvider;
    SlotMachineTournamentCombinationsProvider _tournamentProvider{*this};
    ManagerReference<SlotMachineCombinationsProvider> _mainProvider;
    ManagerReference<SlotMachineRewardsProvider> _rewardsProvider;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
