// Unlocks the bets, once and for good, when a location's girls have enough completed steps.
#pragma once

#include "locations/progress/location_controller.h"

namespace quorral::bets {

class BetAvailabilityController : public Object {
public:
    /// A stored setting, so that it outlives a reset of the save.
    static constexpr auto BetsAvailabilityKey = "BetsAvailable";
    static constexpr auto UnlockedWindowName = "BetsUnlockedWindow";

    /// Unlocks at once, with its window, when the steps are already there.
    explicit BetAvailabilityController(int targetLocation = 1, int targetUpgradesCount = 4);

    bool Active() const { return _active; }

    Event<> BetsAvailableEvent;

private:
    void OnUpgradeCompleted();

    int _targetLocation;
    int _targetUpgradesCount;
    bool _active;
    ManagerReference<locations::LocationController> _locationController;
};

}
