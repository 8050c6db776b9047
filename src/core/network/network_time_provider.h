// A calendar date that the player cannot move: that of a web server's "date" header.
#pragma once

#include <optional>

#include "core/registry/managers_holder.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace quorral::inline core {

class NetworkTimeProvider : public Component, public IManager {
public:
    /// The stored setting that makes the device's clock stand in for the network's.
    static constexpr auto DebugTimeKey = "DebugTime";

    /// Fetches the date; a failure clears the one known before.
    Routine Initialize();

    /// The local date at midnight, or nothing while the server cannot be reached.
    std::optional<DateTime> CurrentDate() const;
    /// Whether the network's date is known and is the device's date of today.
    bool IsDateHonest() const { return CurrentDate() == DateTime::Today(); }

    /// After every fetch.
    Event<> DateUpdatedEvent;

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    Routine Refresh();
    Task<std::optional<DateTime>> GetCurrentTime();

    std::optional<DateTime> _currentDate;
    bool _updating = false;
};

}
