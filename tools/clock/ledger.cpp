#include "clock/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace quorral::clock {
namespace {

Seconds FloorDiv(Seconds value, Seconds by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

/// Days since 0001-01-01 of a date of the proleptic Gregorian calendar.
Seconds DaysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    const Seconds era = FloorDiv(year, 400);
    const Seconds yearOfEra = year - era * 400;
    const Seconds dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const Seconds dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 0001-01-01 lies 306 days after 0000-03-01.
    return era * 146097 + dayOfEra - 306;
}

void CivilFromDays(Seconds days, int& year, int& month, int& day) {
    days += 306;
    const Seconds era = FloorDiv(days, 146097);
    const Seconds dayOfEra = days - era * 146097;
    const Seconds yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const Seconds dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const Seconds shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

int WeekdayNumber(const std::string& name) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    for (int day = 0; day < 7; ++day) {
        if (name == names[day]) return day;
    }
    throw std::runtime_error("Not a weekday: " + name);
}

}

std::optional<Seconds> ParseTime(const std::string& text) {
    int year, month, day, hour, minute, second;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute,
                    &second) != 6) {
        return std::nullopt;
    }
    return DaysFromCivil(year, month, day) * Day + hour * Hour + minute * Minute + second;
}

std::string FormatTime(Seconds time) {
    int year, month, day;
    CivilFromDays(FloorDiv(time, Day), year, month, day);
    const Seconds inDay = time - DateOf(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, inDay / Hour,
                       inDay % Hour / Minute, inDay % Minute);
}

int Weekday(Seconds time) {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(time, Day) % 7 + 8) % 7);
}

Seconds DateOf(Seconds time) {
    return FloorDiv(time, Day) * Day;
}

PackWindow WindowOf(const PackRule& pack, Seconds local) {
    const Seconds date = DateOf(local);
    const Seconds sunday = date - Weekday(date) * Day;
    const Seconds opens = sunday + pack.startDay * Day + 12 * Hour;
    // The first later date on the weekday of its days' end, at noon; and within its week.
    const Seconds windowEnd = opens + ((pack.duration % 7 + 6) % 7 + 1) * Day;
    return {opens, std::min(windowEnd, sunday + 7 * Day)};
}

std::vector<PackRule> ReadPackRules(const std::string& json) {
    std::vector<PackRule> rules;
    const nlohmann::json config = nlohmann::json::parse(json);
    for (const auto& pack : config.at("packs")) {
        rules.push_back({pack.at("id").get<std::string>(), pack.value("enabled", true),
                         WeekdayNumber(pack.at("startDay").get<std::string>()),
                         pack.at("duration").get<int>(),
                         static_cast<int>(pack.at("cards").size())});
    }
    return rules;
}

void Ledger::BeginStep(Seconds universal, bool runsFrames) {
    _now = _stepStart = universal;
    _stepRunsFrames = runsFrames && _running;
    _startOffset = _offset;
    _startError = _error;
    _connectedAtStart = _running && _connected;
    _skewedInStep = _skewed || _skewHeld;
}

void Ledger::Launching() {
    _running = true;
    _paused = false;
    // Every launch asks afresh, and a failed answer clears the one held.
    _skewHeld = _networkOn && _skewed;
    _connected = false;
    Look();
}

void Ledger::Paused(bool paused) {
    _paused = paused;
}

void Ledger::Looking() {
    if (_running) Look();
}

void Ledger::Look(bool asks) {
    _lookAt = _now;
    _lookLocal = DeviceLocal(_now);
    _framesSinceLook = 0;
    if (!_networkOn) return;
    _skewHeld = _skewHeld || _skewed;
    // A date that turns over in play asks nothing of a game that has no answer: online again
    // without a look, it still waits for one.
    if (!asks) return;
    _answerPending = true;
    if (!_connected) {
        _connected = true;
        _connectedSince = _now;
    }
}

void Ledger::NetworkChanged(bool on, bool skewed) {
    _networkOn = on;
    _skewed = on && skewed;
    if (_skewed) {
        // The game asks again while the dates differ, and so may hold it without a look.
        _skewHeld = _skewedInStep = _mayGoBack = true;
    }
    if (!on) _connected = _answerPending = false;
}

void Ledger::ClockSet(Seconds change) {
    if (std::abs(_error + change) < std::abs(_error)) _mayGoBack = true;
    _error += change;
}

void Ledger::Rebooted() {
    Stopped();
    _answeredThisBoot = _answerPending = false;
}

void Ledger::Stopped() {
    _running = false;
    _paused = false;
    _connected = false;
    _lookAt.reset();
    _lastFrameDeviceDate.reset();
    _lastFrameWorldDate.reset();
}

void Ledger::Killed() {
    Stopped();
    _killed = true;
}

bool Ledger::DatesAgree() const {
    const Seconds date = DateOf(DeviceLocal(_now));
    return date >= EarliestDate(_now, _offset) && date <= LatestDate(_now, _offset);
}

void Ledger::EndStep(const StepReport& report) {
    _now = report.universal;
    _offset = report.offset;
    _error = report.error;
    if (_stepRunsFrames) {
        _played += _now - _stepStart;
        _framesSinceLook += _now - _stepStart;
        const Seconds deviceDate = DateOf(DeviceLocal(_now));
        const Seconds worldDate = DateOf(_now + _offset);
        // A date that turns over in play is a look, also offline: the game holds the date it had.
        // The network's date turns with the world's, and may bring the dates to agree.
        if ((_lastFrameDeviceDate && deviceDate != *_lastFrameDeviceDate) ||
            (_lastFrameWorldDate && worldDate != *_lastFrameWorldDate)) {
            Look(false);
        }
        _lastFrameDeviceDate = deviceDate;
        _lastFrameWorldDate = worldDate;
        if (_answerPending && !_paused) {
            _firstAnswerInStep = !_answeredThisBoot;
            _answeredThisBoot = true;
            _answerPending = false;
        }
    }
    _running = report.running;
    if (!_running) return;
    // The relaunch's own step shows no wallets yet: the game reads its save in its first frames.
    const bool loaded = !report.wallets.empty();
    if (_killed && loaded) TakeBackAfterKill(report);
    WatchRewardClock(report);
    StartPacks(report);

    for (int refill = 0; refill < report.refills; ++refill) {
        // The same refill again, after a kill that the wallets could not tell took it back.
        if (!_ranOut && !_refills.empty() && _refills.back().doubtful) {
            _ranOut = RanOut{_refills.back().ranOutDate.value_or(EarliestDate(_now, _offset)), 0};
            _refills.pop_back();
        }
        if (!_ranOut) {
            Find("refill without dice run out",
                 fmt::format("dice came at {} (local), with no report of 0 dice since the last "
                             "refill",
                             FormatTime(_now + _offset)));
        }
        _refills.push_back({_now, _offset, _played, DateOf(DeviceLocal(_now)),
                            _ranOut ? std::optional(_ranOut->earliestDate) : std::nullopt, false});
        CheckOnceADate(_refills, "refill");
        _ranOut.reset();
        _refillDue.reset();
    }
    for (int gift = 0; gift < report.gifts; ++gift) {
        _gifts.push_back({_now, _offset, _played, DateOf(DeviceLocal(_now)), std::nullopt, false});
        CheckOnceADate(_gifts, "gift");
        _giftDue = Due{DateOf(DeviceLocal(_now)), std::nullopt, 0, false};
    }
    for (const std::string& pack : report.cards) PayCard(pack);
    DropPacks(report);

    if (report.dice) {
        if (*report.dice == 0 && !_ranOut) {
            _ranOut = RanOut{EarliestDate(_now, _offset), DateOf(DeviceLocal(_now))};
            Seconds after = _ranOut->deviceDate;
            if (!_refills.empty()) after = std::max(after, _refills.back().deviceDate);
            _refillDue = Due{after, std::nullopt, 0, false};
        }
        // Dice that come back with no refill, as with a kill, end the wait.
        if (*report.dice > 0 && report.refills == 0 && (!_refillDue || !_refillDue->retaken)) {
            _ranOut.reset();
            _refillDue.reset();
        }
        _dice = report.dice;
    }

    if (_refillDue) {
        Ripen(*_refillDue);
        Overdue(*_refillDue,
                _refillDue->retaken ? "refill taken back not paid again" : "refill late",
                "the dice's refill");
    }
    if (_giftDue) Ripen(*_giftDue);

    if (loaded) {
        _snapshots.push_back(
            {_played, report.wallets, _refills.size(), _gifts.size(), _cards.size()});
    }
    std::erase_if(_snapshots,
                  [this](const Snapshot& shot) { return shot.played < _played - 4 * UnsavedPlay; });
    if (_lookAt && _framesSinceLook >= Grace) _lookAt.reset();
    _revivePacks = false;
}

void Ledger::Ripen(Due& due) {
    // A zone moved west, as on landing, can bring back the date it waits to pass: then the
    // midnight that makes it due is the next one there.
    if (DateOf(DeviceLocal(_now)) <= due.afterDate) {
        due.since.reset();
        due.overdueFrames = 0;
        return;
    }
    if (due.since) return;
    const Seconds midnight = due.afterDate + Day - _offset - _error;
    due.since = std::clamp(midnight, _stepStart, _now);
}

bool Ledger::Owed(const Due& due) const {
    if (!due.since || !_running || !_connected) return false;
    // What a kill took back is owed to anyone, once the dates agree; the rest to honest players.
    return due.retaken ? DatesAgree() && !_skewHeld : _honest && !_skewHeld;
}

void Ledger::Overdue(Due& due, const std::string& kind, const std::string& what) {
    if (!Owed(due)) {
        due.overdueFrames = 0;
        return;
    }
    const Seconds from = std::max(*due.since, _connectedSince);
    if (_stepRunsFrames)
        due.overdueFrames += std::max<Seconds>(0, _now - std::max(_stepStart, from));
    if (due.overdueFrames < Grace || _now - from <= (due.retaken ? 0 : Promptly)) return;
    Find(kind, fmt::format("{}, due from {} on the device, not paid at {}", what,
                           FormatTime(DeviceLocal(*due.since)), FormatTime(DeviceLocal(_now))));
}

void Ledger::GiftOffered(bool offered) {
    if (offered || !_giftDue || !Owed(*_giftDue)) return;
    const Seconds from =
        std::max(*_giftDue->since + (_giftDue->retaken ? 0 : Promptly), _connectedSince + Grace);
    if (_now < from) return;
    Find(_giftDue->retaken ? "gift taken back not offered again" : "gift late",
         fmt::format("the calendar's gift was due from {} on the device, not offered at {}",
                     FormatTime(DeviceLocal(*_giftDue->since)), FormatTime(DeviceLocal(_now))));
}

std::optional<std::size_t> Ledger::Unordered(const std::vector<Payment>& payments, bool withRanOut,
                                             Seconds* chosen) const {
    std::optional<Seconds> previous;
    for (std::size_t index = 0; index < payments.size(); ++index) {
        const Payment& payment = payments[index];
        Seconds date = EarliestDate(payment.at, payment.offset);
        if (previous) date = std::max(date, *previous + Day);
        if (withRanOut && payment.ranOutDate) date = std::max(date, *payment.ranOutDate + Day);
        if (date > LatestDate(payment.at, payment.offset)) return index;
        previous = date;
        if (chosen) *chosen = date;
    }
    return std::nullopt;
}

void Ledger::CheckOnceADate(std::vector<Payment>& payments, const std::string& what) {
    const bool withRanOut = what == "refill";
    if (!Unordered(payments, withRanOut)) return;
    // Those that a kill may have taken back did not count, if the game paid them again.
    auto counted = payments;
    std::erase_if(counted, [](const Payment& payment) { return payment.doubtful; });
    if (!Unordered(counted, withRanOut)) {
        payments = counted;
        return;
    }
    Seconds previous = 0;
    const std::size_t index = *Unordered(counted, withRanOut, &previous);
    const Payment& payment = counted[index];
    // Named by the earlier payment, when its date alone leaves none for this one.
    if (index > 0 && previous + Day > LatestDate(payment.at, payment.offset)) {
        const Payment& before = counted[index - 1];
        Find(what + " twice on a local date",
             fmt::format("a {} at {} (local), after one at {}: no rising choice of local dates",
                         what, FormatTime(payment.at + payment.offset),
                         FormatTime(before.at + before.offset)));
    } else {
        Find(what + " before it fell due",
             fmt::format("a {} at {} (local), not on a local date after the one the dice ran out "
                         "on, {}",
                         what, FormatTime(payment.at + payment.offset),
                         FormatTime(*payment.ranOutDate).substr(0, 10)));
    }
    payments.pop_back();
}

void Ledger::TakeBackAfterKill(const StepReport& report) {
    _killed = false;
    _revivePacks = true;
    if (_snapshots.empty()) return;
    // The save that the relaunch read was made at one of the last steps before the kill: the
    // latest whose wallets are those now was it, or the earliest of them may have been.
    const Seconds killedAt = _snapshots.back().played;
    std::size_t first = _snapshots.size() - 1;
    while (first > 0 && _snapshots[first].played >= killedAt - UnsavedPlay) --first;
    std::optional<std::size_t> earliest, latest;
    for (std::size_t index = first; index < _snapshots.size(); ++index) {
        if (_snapshots[index].wallets != report.wallets) continue;
        if (!earliest) earliest = index;
        latest = index;
    }
    Snapshot surely = latest ? _snapshots[*latest] : _snapshots.back();
    Snapshot maybe = earliest ? _snapshots[*earliest] : _snapshots[first];
    // The wallets are shown after the game's first frames, which may already have paid again what
    // the kill took back: a step whose wallets they match had these payments, the save not.
    if (latest) {
        for (Snapshot* shot : {&surely, &maybe}) {
            shot->refills -= std::min<std::size_t>(shot->refills, report.refills);
            shot->gifts -= std::min<std::size_t>(shot->gifts, report.gifts);
            shot->cards -= std::min(shot->cards, report.cards.size());
        }
    }

    const auto takeBack = [](std::vector<Payment>& payments, std::size_t surely,
                             std::size_t maybe) {
        const bool taken = payments.size() > surely;
        const std::optional<Seconds> ranOut =
            taken ? payments[surely].ranOutDate : std::optional<Seconds>();
        payments.resize(std::min(payments.size(), surely));
        for (std::size_t index = maybe; index < payments.size(); ++index) {
            payments[index].doubtful = true;
        }
        return taken ? std::optional<std::optional<Seconds>>(ranOut) : std::nullopt;
    };
    if (const auto ranOut = takeBack(_refills, surely.refills, maybe.refills)) {
        // The dice ran out before it, and the refill is owed again at once.
        _ranOut = RanOut{ranOut->value_or(EarliestDate(_now, _offset)), 0};
        _refillDue = Due{0, _now, 0, true};
    }
    if (takeBack(_gifts, surely.gifts, maybe.gifts)) {
        _giftDue = Due{0, _now, 0, true};
    }
    while (_cards.size() > surely.cards) {
        _completed.erase(_cards.back().pack);
        _cards.pop_back();
    }
}

void Ledger::WatchRewardClock(const StepReport& report) {
    if (!report.rewardClock) return;
    const Seconds world = _now + _offset;
    const Seconds universal = *report.rewardClock - _offset;
    // Whole seconds of both.
    if (_answeredThisBoot && *report.rewardClock > world + Tolerance + 1) {
        Find("reward clock ahead",
             fmt::format("the rewards' clock said {} at {} of the world's time (local)",
                         FormatTime(*report.rewardClock), FormatTime(world)));
    }
    // Since the device restarted, and until the server has answered, the game has only the latest
    // time it saw to go by, as of its last save; the answer may then bring the time back.
    const bool known = _answeredThisBoot && !_firstAnswerInStep;
    _firstAnswerInStep = false;
    if (_lastRewardClock && universal < *_lastRewardClock - 1 && known && !_mayGoBack &&
        !_skewHeld && !_skewedInStep) {
        Find("reward clock went back",
             fmt::format("the rewards' clock said {} (local) after {}, with the device's clock "
                         "not set toward the world's time nor the server skewed",
                         FormatTime(*report.rewardClock), FormatTime(*_lastRewardClock + _offset)));
    }
    _lastRewardClock = universal;
    // The game sets its floor right in its next frame.
    if (_stepRunsFrames && !_paused) _mayGoBack = false;
}

void Ledger::StartPacks(const StepReport& report) {
    for (const auto& [id, step] : report.packs) {
        Run& run = _runs[id];
        const PackRule* pack = Pack(id);
        if (!pack) {
            Find("unknown pack", "the game runs a pack that is not configured: " + id);
            continue;
        }
        const Seconds local = DeviceLocal(_now);
        // A run that has not ended goes on; so does one that a kill brought back from the save.
        const bool ended = local >= run.startDate + pack->duration * Day + Tolerance;
        // One still on offer after its end, with no look that could start another, is the same.
        if (run.startDate != 0 &&
            ((run.live && (!ended || !_lookAt)) || (!ended && _revivePacks))) {
            run.live = true;
            continue;
        }
        if (_completed.contains(id)) {
            Find("completed pack started again",
                 fmt::format("the {} pack runs again at {} (local), after it was completed", id,
                             FormatTime(_now + _offset)));
        }
        // A pack starts by the device's time of day, on a date that agrees with the world's.
        const auto inWindow = [&](Seconds universal, Seconds offset, Seconds deviceLocal) {
            const Seconds date = DateOf(deviceLocal);
            const PackWindow window = WindowOf(*pack, deviceLocal);
            return date >= EarliestDate(universal, offset) &&
                   date <= LatestDate(universal, offset) &&
                   deviceLocal >= window.opens - Tolerance &&
                   deviceLocal < window.closes + Tolerance;
        };
        std::optional<Seconds> startLocal;
        if (_lookAt && inWindow(*_lookAt, _startOffset, _lookLocal)) startLocal = _lookLocal;
        if (_lookAt && inWindow(_now, _offset, local)) startLocal = local;
        // A skewed answer that the device's clock agrees with is a date the game cannot doubt.
        const bool unjudged = _skewHeld || _skewedInStep;
        if (unjudged) {
        } else if (!_lookAt) {
            Find("pack started without a look",
                 fmt::format("the {} pack started by {} (local; the device showed {}), and the "
                             "game had not looked since a few seconds of play",
                             id, FormatTime(_now + _offset), FormatTime(local)));
        } else if (!startLocal) {
            const PackWindow window = WindowOf(*pack, local);
            Find("pack started out of its window",
                 fmt::format("the {} pack started by {} (local; the device showed {}), and its "
                             "window in that week is from {} to {}",
                             id, FormatTime(_now + _offset), FormatTime(local),
                             FormatTime(window.opens), FormatTime(window.closes)));
        }
        const Seconds started = startLocal.value_or(local);
        // Its days count from the local date it started on: under a skewed answer that the
        // device's clock agrees with, the device's date is not that one.
        const Seconds startDate = unjudged ? DateOf(_now + _offset) : DateOf(started);
        run = {WindowOf(*pack, started).opens, startDate, true, startLocal.has_value()};
    }
}

void Ledger::DropPacks(const StepReport& report) {
    // A game that is starting shows no pack yet, and one whose time is up goes only at the game's
    // next frame: a run that shows again then, as after a zone moved back before its end, goes on.
    if (!report.packsShown || !_stepRunsFrames) return;
    for (auto& [id, run] : _runs) {
        if (!run.live || report.packs.contains(id)) continue;
        run.live = false;
        const PackRule* pack = Pack(id);
        // One that started out of its rules may have started earlier: its end is not known.
        if (!pack || _completed.contains(id) || !run.known) continue;
        const Seconds ends = run.startDate + pack->duration * Day;
        if (_honest && _connectedAtStart && _connected && DatesAgree() && !_skewedInStep &&
            DeviceLocal(_now) < ends - Promptly) {
            Find("pack dropped",
                 fmt::format("the {} pack, started on {} and running to {}, is no longer on "
                             "offer at {} (local; the device showed {}), online",
                             id, FormatTime(run.startDate).substr(0, 10), FormatTime(ends),
                             FormatTime(_now + _offset), FormatTime(DeviceLocal(_now))));
        }
    }
}

void Ledger::PayCard(const std::string& id) {
    const PackRule* pack = Pack(id);
    if (!pack) return Find("card of no pack", "a photo pack paid with no card turned");
    const auto found = _runs.find(id);
    const Seconds local = _now + _offset;
    if (_completed.contains(id)) {
        return Find("completed pack paid",
                    fmt::format("the {} pack paid a card at {} (local) after it was completed", id,
                                FormatTime(local)));
    }
    if (found == _runs.end() || !found->second.live) {
        return Find("card of a pack not running",
                    fmt::format("the {} pack paid a card at {} (local) and was not running", id,
                                FormatTime(local)));
    }
    const Run& run = found->second;
    _cards.push_back({id,
                      {_now, _offset, _played, DateOf(DeviceLocal(_now)), std::nullopt, false},
                      run.windowOpens});
    const auto paid = std::ranges::count_if(_cards, [&](const Card& card) {
        return card.pack == id && card.windowOpens == run.windowOpens;
    });
    if (paid > pack->cards) {
        Find("pack paid more than its cards",
             fmt::format("the {} pack paid {} cards in the window from {}", id, paid,
                         FormatTime(run.windowOpens)));
    }
    const Seconds ends = run.startDate + pack->duration * Day;
    if (local - Tolerance >= ends) {
        Find("card after the pack's end",
             fmt::format("the {} pack, started on {}, paid a card at {} (local), after it ended at "
                         "{}",
                         id, FormatTime(run.startDate).substr(0, 10), FormatTime(local),
                         FormatTime(ends)));
    }
    if (paid >= pack->cards) _completed.insert(id);
}

void Ledger::Find(const std::string& kind, const std::string& text) {
    if (!_kindsFound.insert(kind).second) return;
    _findings.push_back(fmt::format("{}: {}", kind, text));
}

const PackRule* Ledger::Pack(const std::string& id) const {
    const auto found = std::ranges::find(_packs, id, &PackRule::id);
    return found == _packs.end() ? nullptr : &*found;
}
}
