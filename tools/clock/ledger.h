// What the rules of the daily rewards allow, judged from what the driver reports alone.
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
/// A device this close to the world's time agrees with it: a local date is read this far either
/// way, and a daily reward may come this much early.
inline constexpr Seconds Tolerance = 10 * Minute;
/// An honest player's reward comes within this long after the device's midnight that makes it due.
inline constexpr Seconds Promptly = Minute;
/// Of frames online after a reward fell due, before its absence counts.
inline constexpr Seconds Grace = 3;
/// The game saves every 5 seconds of play, so a kill takes back what came in about that long,
/// and the reports fall between the steps of a few seconds each.
inline constexpr Seconds UnsavedPlay = 15;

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

/// The noon at which a pack's window opens in the Sunday-to-Saturday week of a local time, and the
/// moment after which it can no longer start in it.
struct PackWindow {
    Seconds opens = 0;
    Seconds closes = 0;
};
PackWindow WindowOf(const PackRule& pack, Seconds local);

/// What the driver said after a step: the `state`, and the payments among the step's analytics.
struct StepReport {
    /// The world's time.
    Seconds universal = 0;
    /// The device's zone.
    Seconds offset = 0;
    /// How far the device's clock is ahead of the world's.
    Seconds error = 0;
    bool running = false;
    /// `rewardClock.now`, local.
    std::optional<Seconds> rewardClock;
    std::optional<long long> dice;
    /// Every currency of both wallets but energy, which grows by itself.
    std::map<std::string, std::string> wallets;
    /// The running packs that are not completed, with their next card.
    std::map<std::string, int> packs;
    /// The game has its packs to show: not yet while it starts.
    bool packsShown = true;
    int refills = 0;
    int gifts = 0;
    /// The pack of each card paid.
    std::vector<std::string> cards;
};

/// Findings are kept, one of a kind. Everything is in universal time unless its name says local.
class Ledger {
public:
    Ledger(bool honest, std::vector<PackRule> packs) : _honest(honest), _packs(std::move(packs)) {}

    // Before a step's commands: what the player does in it.

    /// Time may pass in the step without frames.
    void BeginStep(Seconds universal, bool runsFrames);
    /// The game starts in the step; it is also a look.
    void Launching();
    /// A focus or resume in the step: the game asks for the date, and packs may start.
    void Looking();
    void NetworkChanged(bool on, bool skewed = false);
    /// The player, or on an honest phone the phone itself, moves the device's clock.
    void ClockSet(Seconds change);
    void Rebooted();
    /// The application is paused or resumed.
    void Paused(bool paused);
    void Stopped();
    /// Without the last save.
    void Killed();

    /// After the commands, with what the driver reported.
    void EndStep(const StepReport& report);

    /// What the calendar showed when the player looked, after the step that opened it.
    void GiftOffered(bool offered);

    const std::vector<std::string>& Findings() const { return _findings; }
    bool Honest() const { return _honest; }

private:
    struct Payment {
        Seconds at;
        Seconds offset;
        /// The seconds of frames played before it, over the whole history.
        Seconds played;
        /// The device's local date then.
        Seconds deviceDate;
        /// A refill's: the earliest local date the dice ran out on.
        std::optional<Seconds> ranOutDate;
        /// A kill may have taken it back: the wallets cannot tell.
        bool doubtful = false;
    };
    struct Snapshot {
        Seconds played;
        std::map<std::string, std::string> wallets;
        std::size_t refills, gifts, cards;
    };
    struct Card {
        std::string pack;
        Payment paid;
        Seconds windowOpens;
    };
    struct Run {
        Seconds windowOpens = 0;
        /// The device's local date it started on; it ends at the local midnight after its days.
        Seconds startDate = 0;
        bool live = false;
        /// It started at a look inside its window, on that date.
        bool known = false;
    };
    struct Due {
        /// The device's local date it waits to pass.
        Seconds afterDate = 0;
        /// When it fell due, once it has.
        std::optional<Seconds> since;
        Seconds overdueFrames = 0;
        /// A kill took it back: owed at once, in any history.
        bool retaken = false;
    };

    void Find(const std::string& kind, const std::string& text);
    /// The earliest and latest local date of a moment in the device's zone.
    Seconds EarliestDate(Seconds universal, Seconds offset) const {
        return DateOf(universal + offset - Tolerance);
    }
    Seconds LatestDate(Seconds universal, Seconds offset) const {
        return DateOf(universal + offset + Tolerance);
    }
    /// A strictly rising choice of dates for the payments that count, with a refill's after the
    /// date its dice ran out on; the first that admits none, or none. With the date chosen for the
    /// one before it.
    std::optional<std::size_t> Unordered(const std::vector<Payment>& payments, bool withRanOut,
                                         Seconds* chosen = nullptr) const;
    void CheckOnceADate(std::vector<Payment>& payments, const std::string& what);
    Seconds DeviceLocal(Seconds universal) const { return universal + _offset + _error; }
    /// The device's date is one of the world's local dates of now.
    bool DatesAgree() const;
    void TakeBackAfterKill(const StepReport& report);
    void StartPacks(const StepReport& report);
    /// After the step's cards: a pack completed by one leaves the running ones.
    void DropPacks(const StepReport& report);
    void PayCard(const std::string& id);
    void WatchRewardClock(const StepReport& report);
    /// A look asks the server only at a launch, focus or resume, not at a date that turns over.
    void Look(bool asks = true);
    /// Whether what is due is owed now; counts the step's frames against it, and finds it late.
    bool Owed(const Due& due) const;
    void Overdue(Due& due, const std::string& kind, const std::string& what);
    /// Marks when the device's date passes the one it waits for.
    void Ripen(Due& due);
    const PackRule* Pack(const std::string& id) const;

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

    bool _networkOn = true;
    bool _skewed = false;
    /// The game may still hold a skewed answer: until it next launches online.
    bool _skewHeld = false;
    bool _running = false;
    /// Online and asked since: the game has the server's answer.
    bool _connected = false;
    Seconds _connectedSince = 0;
    /// The server has answered since the device last restarted.
    bool _answeredThisBoot = false;
    /// A look has asked the server, whose answer comes once the game has run a few frames.
    bool _answerPending = false;
    /// The first answer since the device restarted came in this step.
    bool _firstAnswerInStep = false;
    /// The game is paused and runs no frame of its own.
    bool _paused = false;

    // What the step did.
    bool _connectedAtStart = false;
    bool _skewedInStep = false;

    std::optional<Seconds> _lastRewardClock;
    /// Since it was last read: the clock set toward the world's time, or a skewed answer.
    bool _mayGoBack = false;

    std::vector<Payment> _refills;
    std::vector<Payment> _gifts;
    std::vector<Card> _cards;
    std::optional<long long> _dice;
    struct RanOut {
        /// The earliest local date of the moment.
        Seconds earliestDate;
        Seconds deviceDate;
    };
    /// The dice have run out since the last refill.
    std::optional<RanOut> _ranOut;
    std::optional<Due> _refillDue;
    std::optional<Due> _giftDue;

    std::vector<Snapshot> _snapshots;
    bool _killed = false;
    bool _revivePacks = false;
    /// A look the game may still be answering, until a few seconds of frames have run since.
    std::optional<Seconds> _lookAt;
    Seconds _lookLocal = 0;
    Seconds _framesSinceLook = 0;
    std::optional<Seconds> _lastFrameDeviceDate;
    std::optional<Seconds> _lastFrameWorldDate;
    Seconds _startOffset = 0;
    Seconds _startError = 0;

    std::map<std::string, Run> _runs;
    std::set<std::string> _completed;
};

}
