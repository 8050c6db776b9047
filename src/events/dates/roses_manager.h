// Regenerates the roses that dates cost.
#pragma once

#include "core/energy/regeneration_manager.h"

namespace quorral::events::dates {

class RosesManager : public RegenerationManager {
public:
    static constexpr int MaxRoses = 8;
    static constexpr int TickEnergyAmount = 1;
    static constexpr TimeSpan CoolDownTimeSpan = TimeSpan::FromHours(8);

    struct RosesContainer : Container {
        static constexpr auto SavedName = "RosesManager.RosesContainer";
    };

    RosesManager()
        : RegenerationManager({CurrencyType::Roses, MaxRoses, TickEnergyAmount, CoolDownTimeSpan}) {
    }

    void Initialize(std::optional<RosesContainer> saved) { StartRegeneration(saved); }
    BigInt CurrentRoses() const { return CurrentAmount(); }

    SavedObject GetInstance() const override {
        return SavedObject::Of(RosesContainer{GetContainer()});
    }

    /// The roses fell below the cap, or a change left them at or above it.
    Event<> OnRosesUpdated;

private:
    void OnCapStateUpdated() override { OnRosesUpdated.Raise(); }
};

}
