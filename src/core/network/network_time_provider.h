// The one clock of the rewards of the day, which the player cannot move by setting the device's
// clock or its time zone: that of a web server's "date" header.
#pragma once

#include <optional>
#include <string>

#include "core/records/record.h"
#include "core/registry/managers_holder.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace quorral::inline core {

/// The server's time is read once and then carried on by the device's boot clock, which runs while
/// it sleeps and which the player cannot set, so that its date turns over at midnight by itself.
/// It is kept in universal time and shown in the device's current local time, so that a time-zone
/// or daylight-saving change moves both alike.
///
/// Every feature that a network date guards asks this clock, and neither the device's clock nor the
/// carried time on its own: what time it is, what day it is, whether the date is known and agreed,
/// and whether a moment has come. Moments are universal times, so that moving the zone moves where
/// local midnight falls and never makes anything due again.
class NetworkTimeProvider : public Component, public IManager {
public:
    /// The stored setting that makes the device's clock stand in for the network's.
    static constexpr auto DebugTimeKey = "DebugTime";
    /// The saved latest time seen, in universal time: a floor under the time, even in a launch
    /// without a network. Beside it, the device's boot that it was seen in and the boot clock then,
    /// so that while the device has not restarted it also tells how long has passed.
    static constexpr auto LatestTimeKey = "NetworkTime_LatestSeen";
    static constexpr auto LatestBootKey = "NetworkTime_LatestSeenBoot";
    /// A device whose clock is this close to the server's counts as agreeing with it, and its own
    /// time is the time. Phones drift by seconds and some are set a few minutes off; at midnight
    /// that would otherwise read as a clock put forward, for a few minutes a day. So a daily reward
    /// may come up to this much early.
    static constexpr TimeSpan ClockTolerance = TimeSpan::FromMinutes(10);
    /// A device's clock that has moved this far against its boot clock has been set.
    static constexpr TimeSpan ClockSetThreshold = TimeSpan::FromMinutes(1);
    /// How far from the server's time the clock of a device that nobody has set may lie while a
    /// difference of dates is given the benefit of the doubt: a little beyond the tolerance, as a
    /// clock that has drifted, never a clock that is hours off.
    static constexpr TimeSpan DoubtReach = TimeSpan::FromMinutes(20);
    /// While the dates differ, how often the server is asked again, in real seconds.
    static constexpr double AskAgainInterval = 60;

    /// Fetches the date; a failure clears the one known before.
    Routine Initialize();

    /// Now, in local time: the device's while its clock is within the tolerance of the server's
    /// and nobody has set it, else the server's; without a reading, the device's. Never before the
    /// latest time seen, the latest that this clock has answered, carried on while the device has
    /// not restarted.
    DateTime Now() const;
    /// The same moment in universal time.
    DateTime UniversalNow() const;
    /// The date of now, from the same reading.
    DateTime Today() const { return Now().Date(); }
    /// The device's own clock, for the rules that follow it whatever the network says.
    static DateTime DeviceNow() { return DateTime::Now(); }

    /// Today, or nothing while the server cannot be reached.
    std::optional<DateTime> CurrentDate() const;
    /// Whether the network's date is known and is the device's date of today.
    bool IsDateHonest() const;
    /// The dates differ, and the server has not yet had its say about it: on a device whose clock
    /// nobody has set since the server last answered and which is no further off than a clock
    /// drifts, or whose clock has jumped forward, as after a sleep that the boot clock missed,
    /// while the server can be reached. A clock put back is never in doubt. Until the server
    /// answers, nothing is paid for the date, nor anything dropped for it.
    bool IsDateInDoubt() const;
    /// The device's clock has moved off its own way since the server first answered on it, in this
    /// launch or an earlier one. A clock set so is not taken at its word, even within the
    /// tolerance.
    bool IsClockSet() const;

    /// The next local midnight after now, in universal time.
    DateTime NextMidnight() const;
    /// Whether a moment, in universal time, has come by this clock.
    bool HasCome(DateTime universal) const { return UniversalNow() >= universal; }
    /// A moment that lies more than a day after a known network time is the next midnight: no
    /// daily wait is that long, so it was reckoned from a wrong time.
    DateTime Bounded(DateTime universal) const;
    /// From now until a moment in universal time; negative once it has come.
    TimeSpan TimeUntil(DateTime universal) const { return universal - UniversalNow(); }

    /// A saved wall-clock time as a moment: in the zone it was reckoned in, or, where the save does
    /// not say, in the device's zone now. Held within the calendar.
    static DateTime MomentOf(DateTime local, std::optional<TimeSpan> utcOffset);
    /// The device's zone now: local time minus universal time.
    static TimeSpan UtcOffset();

    /// After every fetch, and when the date turns over in between.
    Event<> DateUpdatedEvent;

private:
    struct Reading {
        /// The server's time when it arrived.
        DateTime universal;
        /// The device's boot clock when it arrived.
        TimeSpan sinceBoot;
        /// How far the device's clock was ahead of the server's then.
        TimeSpan deviceLead;
        /// The debug switch was on: the device's clock is taken at its word.
        bool fromDevice = false;
    };

public:
    /// Where on the device's boot clock the latest network time was seen.
    struct BootMark {
        static constexpr auto SavedName = "NetworkTime.BootMark";

        std::string bootId;
        TimeSpan sinceBoot;
        /// How far the device's clock was ahead of the server's when the server first answered
        /// on this device: its own way, which a clock set since departs from, also across a
        /// restart. Saves from before it was kept lack it.
        std::optional<TimeSpan> deviceLead;

        void Describe(RecordFields& fields) {
            fields.Add("bootId", bootId).Add("sinceBoot", sinceBoot).Add("deviceLead", deviceLead);
        }
    };

private:
    /// The latest network time seen.
    struct Floor {
        DateTime universal;
        BootMark boot;
    };

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    Routine Refresh();
    bool ShouldAskAgain() const;
    bool DeviceDateChangedSinceAsked() const { return DateTime::Today() != _askedOn; }
    Task<std::optional<Reading>> GetCurrentTime();

    /// The server's time now, carried on from the reading.
    std::optional<DateTime> NetworkUniversal() const;
    /// Now without the floor: the device's time, or the server's.
    DateTime Candidate() const;
    /// The floor now: carried on by the boot clock while the device has not restarted.
    std::optional<DateTime> FloorUniversal() const;
    /// How far the device's clock is ahead of the server's now.
    std::optional<TimeSpan> DeviceLead() const;
    void LoadFloor();
    /// Also writes it down.
    void SetFloor(DateTime universal);

    std::optional<Reading> _reading;
    std::optional<Floor> _floor;
    /// The device's lead when the server first answered on it.
    std::optional<TimeSpan> _ownLead;
    /// What the save holds of the floor.
    DateTime _floorWritten;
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
};

}
