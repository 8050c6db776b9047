// The price of a girl's next step.
#pragma once

#include "core/registry/managers_holder.h"
#include "locations/progress/locations_config.h"

namespace quorral::locations {

class UpgradePriceProvider : public Manager {
public:
    explicit UpgradePriceProvider(config::UpgradeData upgradeData)
        : _upgradeData(std::move(upgradeData)) {}

    /// From her position in the location, her completed steps and the location's id. It is 0 for
    /// a position without a start price, and throws when the price does not fit.
    int EvaluatePrice(int girlIndex, int progressIndex, int openedRoomIndex) const;

private:
    config::UpgradeData _upgradeData;
};

}
