// A calendar date that the player cannot move: that of a web server's "date" header.
#pragma once

#include <optional>

#include "core/registry/managers_holder.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace quorral::inline core {

/// The server's time is read once and then carried on by the real time that passes, so that its
/// date turns over at midnight by itself and moving the device's clock cannot move it. While the
/// two dates differ, it asks the server again.
class NetworkTimeProvider : public Component, public IManager {
public:
    /// The stored setting that makes the device's clock stand in for the network's.
    static constexpr auto DebugTimeKey = "DebugTime";
    /// A device whose clock is this close to the server's counts as agreeing with it. Phones drift
    /// by seconds and some are set a few minutes off; at midnight that would otherwise read as a
    /// clock put forward, for a few minutes a day. A day's change is far beyond it.
    static constexpr TimeSpan ClockTolerance = TimeSpan::FromMinutes(10);
    /// While the dates differ, how often the server is asked again, in real seconds.
    static constexpr double AskAgainInterval = 60;

    /// Fetches the date; a failure clears the one known before.
    Routine Initialize();

    /// The local date at midnight, or nothing while the server cannot be reached. The device's
    /// own date while its clock agrees with the server's.
    std::optional<DateTime> CurrentDate() const;
    /// Whether the network's date is known and is the device's date of today.
    bool IsDateHonest() const { return CurrentDate() == DateTime::Today(); }
    /// The dates differ, and the server is being asked, or will be in this frame since the device's
    /// date has changed, as when the game wakes on another day. Until it answers, nothing is to be
    /// paid for the date, nor anything dropped for the difference.
    bool IsDateInDoubt() const;

    /// After every fetch, and when the date turns over in between.
    Event<> DateUpdatedEvent;

private:
    struct Reading {
        /// The server's time, in the device's local time, when it arrived.
        DateTime local;
        /// Real seconds since the engine started, when it arrived.
        double realTime = 0;
        /// The debug switch was on: the device's clock is taken at its word.
        bool fromDevice = false;
    };

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    Routine Refresh();
    bool ShouldAskAgain() const;
    bool DeviceDateChangedSinceAsked() const { return DateTime::Today() != _askedOn; }
    Task<std::optional<Reading>> GetCurrentTime();

    std::optional<Reading> _reading;
    /// The date that listeners last heard of.
    std::optional<DateTime> _announcedDate;
    /// When the last fetch began: the device's date and the real time.
    DateTime _askedOn;
    double _askedAt = 0;
    int _fetchesRunning = 0;
    /// A refresh started by focus, resume or a date in doubt is running.
    bool _updating = false;
};

}
