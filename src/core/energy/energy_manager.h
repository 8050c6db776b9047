// Regenerates the energy that spins cost.
#pragma once

#include "core/energy/regeneration_manager.h"

namespace quorral::inline core {

// Supplies the rules for energy and a saved record of its own, while the base class runs the
// countdown. From zero, five ticks of 5 reach the cap of 25, which takes five hours.
class EnergyManager : public RegenerationManager {
public:
    static constexpr int MaxEnergy = 25;
    static constexpr int TickEnergyAmount = 5;
    static constexpr TimeSpan CoolDownTimeSpan = TimeSpan::FromHours(1);

    struct EnergyContainer : Container {
        static constexpr auto SavedName = "EnergyManager.EnergyContainer";
    };

    EnergyManager()
        : RegenerationManager(
              {CurrencyType::Energy, MaxEnergy, TickEnergyAmount, CoolDownTimeSpan}) {}

    // Without a saved record, the first tick is due one full period from now.
    void Initialize(std::optional<EnergyContainer> saved) { StartRegeneration(saved); }
    BigInt CurrentEnergy() const { return CurrentAmount(); }

    SavedObject GetInstance() const override {
        return SavedObject::Of(EnergyContainer{GetContainer()});
    }
};

}
