// Where a spin's symbols come from: the tutorial's script, the tournament's draw or the main one.
#pragma once

#include <string>

#include "core/registry/managers_holder.h"
#include "slot_machine/spin/combination_weights.h"

namespace quorral::inline core {
class DataSaver;
class TutorialManager;
}
namespace quorral::events::dates {
class RosesManager;
}
namespace quorral::secret_room {
class SecretRoomLocker;
}

namespace quorral::slot_machine {

class SlotMachine;
namespace tournament {
class TournamentManager;
}

class ICombinationsProvider : public IManager {
public:
    /// Nothing when this provider does not decide the spin.
    virtual std::optional<Combination> GetSpinResult() = 0;
};

/// Plays the slot-machine tutorial's eight spins, from the first on every launch.
class TutorialCombinationsProvider : public Object, public ICombinationsProvider {
public:
    std::optional<Combination> GetSpinResult() override;

private:
    std::size_t _position = 0;
    ManagerReference<TutorialManager> _tutorialManager;
};

/// What both weighted draws share: no roses while the player holds the most that regenerate, and
/// no keys once the secret room is open.
class WeightedCombinationsProvider : public Object, public ICombinationsProvider {
public:
    /// The table as it stands now.
    const CombinationWeights& Weights() const { return _weights; }

protected:
    WeightedCombinationsProvider(std::string logName, CombinationWeights initialWeights);

    void SetWeight(SlotMachineItem item, int weight) { _weights.SetWeight(item, weight); }
    /// Nothing in the random band.
    std::optional<Combination> Draw();

private:
    void OnRosesAmountUpdated();

    std::string _logName;
    CombinationWeights _weights;
    int _initialRoseWeight;
    ManagerReference<secret_room::SecretRoomLocker> _secretRoomLocker;
    ManagerReference<events::dates::RosesManager> _rosesManager;
};

/// The main draw, which always answers.
class SlotMachineCombinationsProvider : public WeightedCombinationsProvider {
public:
    explicit SlotMachineCombinationsProvider(CombinationWeights weights);

    std::optional<Combination> GetSpinResult() override;
};

/// Draws first while the tournament runs, and leaves its random band to the main draw. Event
/// symbols are more frequent until the bets have used up a pool of energy.
class SlotMachineTournamentCombinationsProvider : public WeightedCombinationsProvider {
public:
    static constexpr auto EnergyPoolKey = "WinterTournamentEnergyAmount";

    explicit SlotMachineTournamentCombinationsProvider(const SlotMachine& slotMachine);

    std::optional<Combination> GetSpinResult() override;

private:
    const SlotMachine& _slotMachine;
    int _energyPool = 0;
    ManagerReference<tournament::TournamentManager> _tournamentManager;
    ManagerReference<DataSaver> _dataSaver;
};

}
