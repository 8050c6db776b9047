// What the world's time allows the daily rewards to pay, kept from what the driver reports alone.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorral::clock {

/// Seconds since 0001-01-01T00:00:00, in whatever zone is said.
using Seconds = std::int64_t;

inline constexpr Seconds Minute = 60;
inline constexpr Seconds Hour = 60 * Minute;
inline constexpr Seconds Day = 24 * Hour;
/// A daily reward may come this much early: a device this close to the server agrees with it.
inline constexpr Seconds Tolerance = 10 * Minute;
/// Of frames online after a reward fell due, before its absence counts.
inline constexpr Seconds Grace = 3;
/// The game saves every 5 seconds of play, and a kill takes back at most what came since; with
/// the reports' whole seconds, a little more.
inline constexpr Seconds SaveInterval = 7;

/// "2027-03-05T13:00:00"; nothing for another form.
std::optional<Seconds> ParseTime(const std::string& text);
std::string FormatTime(Seconds time);
/// Sunday 0 to Saturday 6.
int Weekday(Seconds time);
Seconds DateOf(Seconds time);

struct PackRule {
    std::string id;
    bool enabled = true;
    /// Sunday 0 to Saturday 6.
    int startDay = 0;
    int duration = 1;
    int cards = 0;
};

/// The packs' configuration, read as data.
std::vector<PackRule> ReadPackRules(const std::string& json);

/// Everything is in universal time unless its name says local. Findings are kept, one of a kind.
class Ledger {
public:
    Ledger(bool honest, std::vector<PackRule> packs) : _honest(honest), _packs(std::move(packs)) {}

    /// Before a step's commands: time may have passed since the last report without frames.
    void BeginStep(Seconds universal, bool runsFrames);
    /// After them, with what the driver reported.
    void EndStep(Seconds universal, Seconds offset, Seconds deviceError);

    void ZoneChanged(Seconds universal, Seconds offset);
    /// A skewed server answers, as a wrong one would: the game can then hold only to its time.
    void NetworkChanged(bool on, bool skewed = false);
    /// The game starts: without a network it drops a running pack, which is not owed again in its
    /// window.
    void Launched();
    /// A launch, focus or resume: the game asks for the date, and the packs look for their window.
    void Checked();
    void Stopped();
    /// Without the last save: what was paid in the last seconds may be taken back, and paid again.
    void Killed();

    /// The analytics that came in the step; `packTurned` is the pack whose card was tapped.
    void DicePaid();
    void GiftPaid();
    void CardPaid(const std::string& pack);
    /// Counted after the step; a refill falls due at the midnight after the dice ran out.
    void DiceHeld(long long dice);

    /// Once the step's payments are in: what is owed and still unpaid.
    void Settle();

    /// What the screen showed when the player looked: call at the end of the step.
    void GiftOffered(bool offered);
    void PackShown(const std::string& pack, bool shown);

    const std::vector<std::string>& Findings() const { return _findings; }
    bool Honest() const { return _honest; }

private:
    struct Zone {
        Seconds since;
        Seconds offset;
    };
    struct Duty {
        /// In universal time, the tolerance included.
        Seconds deadline = 0;
        Seconds overdueFrames = 0;
        std::string what;
    };
    struct Paid {
        Seconds at;
        /// The seconds of frames played before it, over the whole history.
        Seconds played;
    };
    struct PackRun {
        /// The local noon at which the week's window opened.
        Seconds weekStart = 0;
        Seconds firstLocal = 0;
        int cards = 0;
    };

    void Find(const std::string& kind, const std::string& text);
    void CheckRate(const std::vector<Paid>& payments, const std::string& what);
    /// The most midnights that pass in the interval in one of the zones in force during it.
    int MidnightsIn(Seconds from, Seconds to) const;
    bool SmallZoneChangeIn(Seconds from, Seconds to) const;
    /// How often the server began or stopped answering a skewed time in the interval.
    int SkewChangesIn(Seconds from, Seconds to) const;
    /// Within that long before now.
    bool SkewedWithin(Seconds span) const;
    Seconds OffsetAt(Seconds universal) const;
    /// The device's local time, as the player reads it.
    Seconds DeviceLocal(Seconds universal) const { return universal + _offset + _error; }
    /// Universal time of the device's next midnight after that moment.
    Seconds NextDeviceMidnight(Seconds universal) const;
    const PackRule* Pack(const std::string& id) const;
    /// The local noon that opened the latest window of that pack, at or before the local time.
    Seconds WeekStartBefore(const PackRule& pack, Seconds local) const;
    /// The local midnight at which a run started in that window ends at the latest.
    Seconds LatestEnd(const PackRule& pack, Seconds weekStart, Seconds firstLocal) const;
    void Overdue(Duty& duty, const std::string& kind);

    bool _honest;
    std::vector<PackRule> _packs;
    std::vector<std::string> _findings;
    std::set<std::string> _kindsFound;

    Seconds _now = 0;
    Seconds _stepStart = 0;
    bool _stepRunsFrames = false;
    Seconds _offset = 0;
    Seconds _error = 0;
    Seconds _played = 0;
    std::vector<Zone> _zones{{0, 0}};

    bool _networkOn = true;
    bool _skewed = false;
    /// The game may still hold a skewed answer.
    bool _skewHeld = false;
    std::vector<Seconds> _skewChanges;
    /// The world's local dates on which the device's clock, on the same date, showed the afternoon.
    std::set<Seconds> _afternoons;
    /// When a launch without a network dropped the running packs.
    std::optional<Seconds> _offlineLaunch;
    bool _running = false;
    /// Online and asked since: only then is anything owed.
    bool _connected = false;
    Seconds _connectedSince = 0;
    std::optional<Seconds> _lastCheck;
    std::optional<Seconds> _lastFrameDeviceDate;

    std::vector<Paid> _refills;
    std::vector<Paid> _gifts;
    std::optional<long long> _dice;
    std::optional<Duty> _refillDue;
    std::optional<Seconds> _giftDue;
    /// With the pack of each.
    std::vector<std::pair<std::string, Paid>> _cards;
    std::map<std::string, PackRun> _runs;
    std::set<std::string> _completed;
};

}
