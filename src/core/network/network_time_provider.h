// A calendar date that the player cannot move: that of a web server's "date" header.
#pragma once

#include <optional>

#include "core/registry/managers_holder.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace quorral::inline core {

/// The server's time is read once and then carried on by the device's boot clock, which runs while
/// it sleeps and which the player cannot set, so that its date turns over at midnight by itself
/// and moving the device's clock cannot move it. It is kept in universal time and shown in the
/// device's current local time, so a time-zone or daylight-saving change moves both alike. While
/// the two dates differ, it asks the server again.
class NetworkTimeProvider : public Component, public IManager {
public:
    /// The stored setting that makes the device's clock stand in for the network's.
    static constexpr auto DebugTimeKey = "DebugTime";
    /// The saved key of the latest network time seen, in universal time. A device clock behind it
    /// has been put back, even when the game is launched without a network.
    static constexpr auto LatestTimeKey = "NetworkTime_LatestSeen";
    /// A device whose clock is this close to the server's counts as agreeing with it. Phones drift
    /// by seconds and some are set a few minutes off; at midnight that would otherwise read as a
    /// clock put forward, for a few minutes a day. A day's change is far beyond it.
    static constexpr TimeSpan ClockTolerance = TimeSpan::FromMinutes(10);
    /// While the dates differ, how often the server is asked again, in real seconds.
    static constexpr double AskAgainInterval = 60;
    /// How long an answer on whether the network is reachable holds. Asking means a scan of the
    /// device's network interfaces, too much for every frame.
    static constexpr TimeSpan ReachabilityLifetime = TimeSpan::FromSeconds(1);

    /// Fetches the date; a failure clears the one known before.
    Routine Initialize();

    /// The local date at midnight, or nothing while the server cannot be reached. The device's
    /// own date while its clock agrees with the server's.
    std::optional<DateTime> CurrentDate() const;
    /// The server's time now, in the device's local time, or nothing without a reading.
    std::optional<DateTime> NetworkNow() const;
    /// A local time that has surely come: the network's when it is known, else the device's, but
    /// never before the latest network time seen. A due time reckoned from it cannot be brought
    /// forward by putting the clock back first.
    DateTime TrustedNow() const;
    /// Whether the network's date is known and is the device's date of today.
    bool IsDateHonest() const { return CurrentDate() == DateTime::Today(); }
    /// The dates differ, and the server has not yet had its say about it: it is being asked, or
    /// will be since the device's date has changed, as when the game wakes on another day, or the
    /// difference came about with no change of the device's date at all. Until it answers,
    /// nothing is to be paid for the date, nor anything dropped for the difference.
    bool IsDateInDoubt() const;

    /// After every fetch, and when the date turns over in between.
    Event<> DateUpdatedEvent;

private:
    struct Reading {
        /// The server's time when it arrived.
        DateTime universal;
        /// The device's boot clock when it arrived.
        TimeSpan sinceBoot;
        /// The debug switch was on: the device's clock is taken at its word.
        bool fromDevice = false;
    };

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    Routine Refresh();
    bool ShouldAskAgain() const;
    bool DeviceDateChangedSinceAsked() const { return DateTime::Today() != _askedOn; }
    /// The device's answer, at most `ReachabilityLifetime` old.
    bool IsReachable() const;
    Task<std::optional<Reading>> GetCurrentTime();
    /// The server's time now, carried on from the reading.
    std::optional<DateTime> UniversalNow() const;
    void RememberLatest();

    std::optional<Reading> _reading;
    /// The date that listeners last heard of.
    std::optional<DateTime> _announcedDate;
    /// When the last fetch began: the device's date and the real time.
    DateTime _askedOn;
    double _askedAt = 0;
    int _fetchesRunning = 0;
    /// A refresh started by focus, resume or a date in doubt is running.
    bool _updating = false;
    /// The last fetch found the dates apart, and they have not agreed since.
    bool _differenceConfirmed = false;
    /// In universal time; the minimum when none has been seen.
    DateTime _latestSeen;
    mutable std::optional<TimeSpan> _reachabilityAskedAt;
    mutable bool _reachable = false;
};

}
