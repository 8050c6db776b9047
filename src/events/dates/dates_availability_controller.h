// Unlocks the dates when the first location's girls have enough completed steps.
#pragma once

#include "locations/progress/location_controller.h"

namespace quorral::events::dates {

class DatesAvailabilityController : public Object {
public:
    /// Stored settings, so that they outlive a reset of the save.
    static constexpr auto DatesAvailabilityKey = "DatesAvailable";
    static constexpr auto DatesOpenedKey = "DatesOpened";
    static constexpr int TargetLocation = 1;
    static constexpr int TargetUpgradesCount = 4;

    /// Checks now, and whenever the location screen has finished showing an upgrade.
    explicit DatesAvailabilityController(Event<>& upgradeCompleted);

    /// Whether the steps are there now, whatever has been stored.
    bool CheckIsActive() const;
    bool Active() const { return _active; }
    /// Whether the player has been to the dates room.
    bool Opened() const { return _opened; }
    void SetOpened(bool opened);

    /// Once in the life of an installation.
    Event<> OnDatesAvailable;

private:
    void CheckAvailability();

    bool _active;
    bool _opened;
    ManagerReference<locations::LocationController> _locationController;
};

}
