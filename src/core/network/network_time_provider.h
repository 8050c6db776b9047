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
/// carried time on its own: what time it is, what day it is, and whether the date is known and
/// agreed. A reward of the day is paid once a local date of this clock (`daily_reward.h`).
class NetworkTimeProvider : public Component, public IManager {
public:
    /// The stored setting that makes the device's clock stand in for the network's.
    static constexpr auto DebugTimeKey = "DebugTime";
    /// The saved latest time seen, in universal time: a floor under the time, even in a launch
    /// without a network. Beside it, the device's boot that it was seen in and the boot clock then,
    /// so that while the device has not restarted it also tells how long has passed.
    static constexpr auto LatestTimeKey = "NetworkTime_LatestSeen";
    static constexpr auto LatestBootKey = "NetworkTime_LatestSeenBoot";
    /// The latest time at which the dates agreed, and the boot that it was seen in: no payment of
    /// a reward of the day lies after its date, carried on by the boot clock.
    static constexpr auto LatestAgreedKey = "NetworkTime_LatestAgreed";
    /// A device whose clock is this close to the server's agrees with it, and its own time is the
    /// time, whether or not it was ever set. Phones drift by seconds, some are set a few minutes
    /// off, and the system sets them right now and then; at midnight any of that would otherwise
    /// read as a difference of dates. So a daily reward may come up to this much early.
    static constexpr TimeSpan ClockTolerance = TimeSpan::FromMinutes(10);
    /// A device's clock that has moved this far forward against its boot clock since the server
    /// answered has jumped: set forward, or woken from a sleep that the boot clock missed.
    static constexpr TimeSpan ClockJumpThreshold = TimeSpan::FromMinutes(1);
    /// How far from the server's time the clock of a device that has not moved since the server
    /// answered may lie while a difference of dates is given the benefit of the doubt: a little
    /// beyond the tolerance, as a clock that has drifted, never a clock that is hours off.
    static constexpr TimeSpan DoubtReach = TimeSpan::FromMinutes(20);
    /// How far the device's clock may lie behind the latest time seen while the floor slows down
    /// for it to catch up: a phone believed within the tolerance, behind a floor that a phone
    /// believed within it raised.
    static constexpr TimeSpan CatchUpReach = TimeSpan::FromMinutes(20);
    /// While the dates differ, how often the server is asked again, in real seconds.
    static constexpr double AskAgainInterval = 60;

    /// Fetches the date; a failure clears the one known before.
    Routine Initialize();

    /// Now, in local time: with a reading, the device's while its clock is within the tolerance of
    /// the server's, else the server's; without one, the same against the latest time seen while
    /// the device has not restarted since, and else the device's. Never before the latest time
    /// seen, the latest that this clock has answered, carried on while the device has not
    /// restarted; a device's clock set toward the server's time lowers that to the later of the
    /// two.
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
    /// Today, while it is honest: the only date on which a reward of the day is paid, or a wrong
    /// saved date put right.
    std::optional<DateTime> AgreedToday() const;
    /// The local date, in the zone now, of the latest time at which the dates agreed, kept across
    /// launches; nothing before the first.
    std::optional<DateTime> LatestAgreedDate() const;
    /// Now, to note a payment or a debt at: never before the latest time at which the dates agreed,
    /// less the tolerance, so that an answer that the device's clock was set back to agree with
    /// cannot date it back.
    DateTime NowToNote() const;
    /// The dates differ, and the server has not yet had its say about it: on a device whose clock
    /// has not moved against the boot clock since the server last answered and which is no further
    /// off than a clock drifts; or whose clock has jumped forward since, while the server can be
    /// reached. A device whose boot clock stops in its sleep wakes so, and a clock set forward
    /// looks the same until the answer, which is asked for at once. A clock put back is never in
    /// doubt, but while the floor catches up with one that agrees with the server, the dates
    /// differ by the floor alone, and that is in doubt whatever the server says. Until then,
    /// nothing is paid for the date, nor anything dropped for it.
    bool IsDateInDoubt() const;
    /// There is a reading, and the device's clock lies beyond the tolerance of it.
    bool IsDeviceClockOff() const;
    /// The floor holds the time a little ahead of a device whose clock agrees with the server's,
    /// and slows down until the device catches up.
    bool IsCatchingUp() const;

    /// Where on the device's boot clock a moment lies.
    struct BootMoment {
        std::string bootId;
        TimeSpan sinceBoot;

        void Describe(RecordFields& fields) {
            fields.Add("bootId", bootId).Add("sinceBoot", sinceBoot);
        }
    };
    BootMoment MarkNow() const;
    /// The latest time at which the dates agreed, as saved.
    struct AgreedMoment {
        static constexpr auto SavedName = "NetworkTime.Agreed";

        DateTime universal;
        BootMoment boot;

        void Describe(RecordFields& fields) {
            fields.Add("universal", universal).Add("boot", boot);
        }
    };
    /// The local date, in the zone now, of a moment marked while there was no reading, reckoned
    /// again once there is one: by the boot clock while the device has not restarted since, or
    /// else the date reckoned then, no earlier than the latest time seen by then, held to
    /// today.
    /// Nothing while there is still no reading.
    std::optional<DateTime> DateOfMarked(const BootMoment& mark, DateTime reckoned) const;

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
        /// How far the device's clock was ahead of the server's then, when known: a clock that
        /// has since been set toward the server's time lowers the latest time seen. Saves of an
        /// earlier build hold the lead when the server first answered on the device.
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
        /// It runs at half speed, for a device a little behind it to catch up.
        bool slowed = false;
    };

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void WriteFloor();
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
    /// Seen since the device last restarted.
    bool IsFloorCarried() const;
    /// Without a reading, the server's time that the floor stands for while the boot clock
    /// carries it.
    std::optional<DateTime> ServerStandIn() const;
    /// How far the device's clock is ahead of the server's now.
    std::optional<TimeSpan> DeviceLead() const;
    /// The floor follows the time answered, and comes down when the device's clock is set toward
    /// the server's.
    void FollowTime();
    void LoadFloor();
    /// Keeps the latest time at which the dates agreed.
    void NoteAgreement();
    /// Also writes it down, with the device's lead when it was reached.
    void SetFloor(DateTime universal, std::optional<TimeSpan> deviceLead);

    std::optional<Reading> _reading;
    std::optional<Floor> _floor;
    std::optional<DateTime> LatestAgreedUniversal() const;
    bool IsAgreedCarried() const;
    /// Holds a new answer against the latest time at which the dates agreed.
    void WeighAnswer();
    /// Its universal time and its boot mark.
    std::optional<std::pair<DateTime, BootMoment>> _latestAgreed;
    /// What the save holds of it.
    DateTime _latestAgreedWritten;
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
