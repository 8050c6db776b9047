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

std::string Span(Seconds span) {
    return fmt::format("{}d {:02}:{:02}:{:02}", span / Day, span % Day / Hour, span % Hour / Minute,
                       span % Minute);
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
    _stepRunsFrames = runsFrames;
}

void Ledger::EndStep(Seconds universal, Seconds offset, Seconds deviceError) {
    _now = universal;
    _offset = offset;
    _error = deviceError;
    // The dates agree, and the device's clock shows the afternoon: a pack may start, whatever the
    // world's time of day.
    const Seconds worldLocal = _now + _offset;
    if (DateOf(DeviceLocal(_now)) == DateOf(worldLocal) &&
        DeviceLocal(_now) - DateOf(worldLocal) >= 12 * Hour) {
        _afternoons.insert(DateOf(worldLocal));
    }
    if (!_stepRunsFrames || !_running) return;
    _played += _now - _stepStart;

    // The date that turns over in a running game is one more check for the packs.
    const Seconds deviceDate = DateOf(DeviceLocal(_now));
    if (_lastFrameDeviceDate && deviceDate != *_lastFrameDeviceDate && _connected) {
        _lastCheck = _stepStart;
    }
    _lastFrameDeviceDate = deviceDate;
}

void Ledger::Settle() {
    if (_stepRunsFrames && _running && _refillDue && _honest && _connected) {
        Overdue(*_refillDue, "refill late");
    }
}

void Ledger::Overdue(Duty& duty, const std::string& kind) {
    const Seconds from = std::max({_stepStart, duty.deadline, _connectedSince});
    if (_now > from) duty.overdueFrames += _now - from;
    if (duty.overdueFrames < Grace) return;
    Find(kind, fmt::format("{}, due by {} on the device, not paid at {}", duty.what,
                           FormatTime(DeviceLocal(duty.deadline)), FormatTime(DeviceLocal(_now))));
}

void Ledger::ZoneChanged(Seconds universal, Seconds offset) {
    _zones.push_back({universal, offset});
    _offset = offset;
}

void Ledger::NetworkChanged(bool on, bool skewed) {
    if (skewed != _skewed) _skewChanges.push_back(_now);
    _skewed = skewed;
    _skewHeld = _skewHeld || skewed;
    _networkOn = on;
    if (on) return;
    _connected = false;
    if (_refillDue) _refillDue->overdueFrames = 0;
}

void Ledger::Checked() {
    _running = true;
    if (!_networkOn) return;
    if (!_connected) {
        _connected = true;
        _connectedSince = _now;
        if (_refillDue) _refillDue->overdueFrames = 0;
    }
    _lastCheck = _now;
}

void Ledger::Launched() {
    if (!_networkOn) _offlineLaunch = _now;
    // A launch asks the server afresh; until then the game may hold a skewed answer for days,
    // as long as the device's date agrees with it.
    if (_networkOn && !_skewed && _skewHeld) {
        _skewHeld = false;
        _skewChanges.push_back(_now);
    }
}

void Ledger::Stopped() {
    _running = false;
    _connected = false;
    _lastFrameDeviceDate.reset();
    if (_refillDue) _refillDue->overdueFrames = 0;
}

void Ledger::Killed() {
    Stopped();
    const auto unsaved = [this](const Paid& paid) { return paid.played >= _played - SaveInterval; };
    for (auto* payments : {&_refills, &_gifts}) {
        while (!payments->empty() && unsaved(payments->back())) payments->pop_back();
    }
    while (!_cards.empty() && unsaved(_cards.back().second)) {
        PackRun& run = _runs[_cards.back().first];
        if (run.cards == Pack(_cards.back().first)->cards) _completed.erase(_cards.back().first);
        --run.cards;
        _cards.pop_back();
    }
}

void Ledger::DicePaid() {
    _refills.push_back({_now, _played});
    CheckRate(_refills, "dice refills");
    _refillDue.reset();
}

void Ledger::GiftPaid() {
    _gifts.push_back({_now, _played});
    CheckRate(_gifts, "calendar gifts");
    _giftDue = NextDeviceMidnight(_now) + Tolerance;
}

void Ledger::DiceHeld(long long dice) {
    const bool ranOut = dice == 0 && (!_dice || *_dice > 0);
    _dice = dice;
    // Dice come only with a refill, or back with a roll that a kill took back.
    if (dice > 0) _refillDue.reset();
    if (!ranOut || _refillDue) return;
    _refillDue = Duty{NextDeviceMidnight(_now) + Tolerance, 0,
                      fmt::format("the dice ran out at {}", FormatTime(DeviceLocal(_now)))};
}

void Ledger::GiftOffered(bool offered) {
    if (offered || !_honest || !_giftDue || !_connected || !_running) return;
    if (_now < std::max(*_giftDue, _connectedSince + Grace)) return;
    Find("gift late",
         fmt::format("the calendar's gift was due by {} on the device, not offered at {}",
                     FormatTime(DeviceLocal(*_giftDue)), FormatTime(DeviceLocal(_now))));
}

void Ledger::PackShown(const std::string& id, bool shown) {
    const PackRule* pack = Pack(id);
    if (shown || !pack || !pack->enabled || !_honest || !_connected || !_running || !_lastCheck ||
        _completed.contains(id) || _connectedSince > *_lastCheck || _skewed ||
        SkewedWithin(7 * Day + pack->duration * Day)) {
        return;
    }
    const Seconds local = DeviceLocal(_now);
    const Seconds weekStart = WeekStartBefore(*pack, local);
    const Seconds checkLocal = DeviceLocal(*_lastCheck);
    // It starts at a check within its own week, and runs whole days from the day it started.
    const Seconds weekEnds = DateOf(weekStart) + (7 - pack->startDay) * Day;
    const bool checkedInTime = checkLocal >= weekStart + Tolerance && checkLocal < weekEnds;
    const Seconds surelyRunsUntil = DateOf(weekStart) + pack->duration * Day - Tolerance;
    if (!checkedInTime || local >= surelyRunsUntil || local >= weekEnds + pack->duration * Day) {
        return;
    }
    // A launch without a network ends a running pack for its window.
    if (_offlineLaunch && DeviceLocal(*_offlineLaunch) >= weekStart) return;
    Find("pack not shown",
         fmt::format("the {} pack's window opened at {} and the game looked at {}, but it is not "
                     "on offer at {}",
                     id, FormatTime(weekStart), FormatTime(checkLocal), FormatTime(local)));
}

void Ledger::CardPaid(const std::string& id) {
    const PackRule* pack = Pack(id);
    if (!pack) return Find("card of no pack", "a photo pack paid with no card turned");
    const Seconds local = _now + _offset;
    if (_completed.contains(id)) {
        return Find("completed pack paid",
                    fmt::format("the {} pack paid a card at {} after it was completed", id,
                                FormatTime(local)));
    }
    // A daily reward may come a little early: so may a week's. And once the dates agree, a pack
    // starts by the device's time of day, which may be set ahead within the date.
    const Seconds deviceLocal = DeviceLocal(_now);
    const bool byTheDevice = (DateOf(deviceLocal) == DateOf(local) && deviceLocal > local) ||
                             _afternoons.contains(DateOf(local));
    PackRun& run = _runs[id];
    // A run goes on until it ends, also when a journey west, or the clock set right again, takes
    // the local time back before the noon that opened its window, and when a kill took back all
    // its cards.
    const bool runGoesOn = run.weekStart != 0 && local >= run.firstLocal - Day &&
                           local < LatestEnd(*pack, run.weekStart, run.firstLocal) + Tolerance;
    // A pack that started before a journey west may pay its first card after it.
    Seconds latestLocal = std::max(local, _now + OffsetAt(_now - Day));
    for (const Zone& zone : _zones) {
        if (zone.since > _now - Day) latestLocal = std::max(latestLocal, _now + zone.offset);
    }
    const Seconds weekStart =
        runGoesOn
            ? run.weekStart
            : WeekStartBefore(
                  *pack, std::max({latestLocal, local + Tolerance,
                                   byTheDevice ? std::max(deviceLocal, DateOf(local) + 12 * Hour)
                                               : local}));
    if (run.weekStart != weekStart) run = {weekStart, local, 0};
    ++run.cards;
    _cards.emplace_back(id, Paid{_now, _played});
    if (run.cards > pack->cards) {
        Find("pack paid twice", fmt::format("the {} pack paid {} cards in the week from {}", id,
                                            run.cards, FormatTime(weekStart)));
    }
    const Seconds end = LatestEnd(*pack, weekStart, run.firstLocal);
    if (local >= end + Tolerance && !SkewedWithin(7 * Day + pack->duration * Day)) {
        Find("pack paid out of its window",
             fmt::format("the {} pack paid a card at {} (local); its window opened at {}, a run "
                         "that paid first at {} ends by {}, and the next window opens at {}",
                         id, FormatTime(local), FormatTime(weekStart), FormatTime(run.firstLocal),
                         FormatTime(end), FormatTime(weekStart + 7 * Day)));
    }
    if (run.cards == pack->cards) _completed.insert(id);
}

void Ledger::Find(const std::string& kind, const std::string& text) {
    if (!_kindsFound.insert(kind).second) return;
    _findings.push_back(fmt::format("{}: {}", kind, text));
}

void Ledger::CheckRate(const std::vector<Paid>& paid, const std::string& what) {
    std::vector<Seconds> payments;
    for (const Paid& payment : paid) payments.push_back(payment.at);
    const std::size_t last = payments.size() - 1;
    for (std::size_t first = 0; first < last; ++first) {
        const int count = static_cast<int>(last - first + 1);
        // A device a few minutes off pays a few minutes away from the world's midnight, either way.
        const int allowed = MidnightsIn(payments[first] - Tolerance, payments[last] + Tolerance) +
                            1 + SmallZoneChangeIn(payments[first], payments[last]) +
                            SkewChangesIn(payments[first], payments[last]);
        if (count <= allowed) continue;
        return Find("too many " + what,
                    fmt::format("{} {} in {} of world time, from {} to {} (local), {} allowed",
                                count, what, Span(payments[last] - payments[first]),
                                FormatTime(payments[first] + OffsetAt(payments[first])),
                                FormatTime(payments[last] + OffsetAt(payments[last])), allowed));
    }
}

int Ledger::MidnightsIn(Seconds from, Seconds to) const {
    std::set<Seconds> offsets{OffsetAt(from)};
    for (const Zone& zone : _zones) {
        if (zone.since > from && zone.since <= to) offsets.insert(zone.offset);
    }
    // Every moment in the interval at which one of those zones turns to a new day: a traveller
    // is owed the day of the zone they left and then that of the new one.
    std::set<Seconds> midnights;
    for (const Seconds offset : offsets) {
        for (Seconds day = FloorDiv(from + offset, Day) + 1; day <= FloorDiv(to + offset, Day);
             ++day) {
            midnights.insert(day * Day - offset);
        }
    }
    return static_cast<int>(midnights.size());
}

int Ledger::SkewChangesIn(Seconds from, Seconds to) const {
    // The game holds a skewed answer until it next asks, which may be days later.
    return static_cast<int>(std::ranges::count_if(
        _skewChanges, [&](Seconds at) { return at > from - 7 * Day && at <= to; }));
}

bool Ledger::SkewedWithin(Seconds span) const {
    return _skewHeld || (!_skewChanges.empty() && _skewChanges.back() > _now - span);
}

bool Ledger::SmallZoneChangeIn(Seconds from, Seconds to) const {
    for (std::size_t index = 1; index < _zones.size(); ++index) {
        const Seconds change = _zones[index].offset - _zones[index - 1].offset;
        if (_zones[index].since > from && _zones[index].since <= to && std::abs(change) <= Hour) {
            return true;
        }
    }
    return false;
}

Seconds Ledger::OffsetAt(Seconds universal) const {
    Seconds offset = _zones.front().offset;
    for (const Zone& zone : _zones) {
        if (zone.since <= universal) offset = zone.offset;
    }
    return offset;
}

Seconds Ledger::NextDeviceMidnight(Seconds universal) const {
    return DateOf(DeviceLocal(universal)) + Day - _offset - _error;
}

const PackRule* Ledger::Pack(const std::string& id) const {
    const auto found = std::ranges::find(_packs, id, &PackRule::id);
    return found == _packs.end() ? nullptr : &*found;
}

Seconds Ledger::WeekStartBefore(const PackRule& pack, Seconds local) const {
    const Seconds date = DateOf(local);
    const Seconds start = date - (Weekday(date) - pack.startDay + 7) % 7 * Day + 12 * Hour;
    return start > local ? start - 7 * Day : start;
}

Seconds Ledger::LatestEnd(const PackRule& pack, Seconds weekStart, Seconds firstLocal) const {
    const Seconds startDate = DateOf(weekStart);
    const Seconds windowEnd = startDate + ((pack.duration % 7 + 6) % 7 + 1) * Day + 12 * Hour;
    // Only while the week that holds its start weekday lasts, and before the window closes.
    const Seconds lastStartDate =
        std::min(DateOf(windowEnd), startDate + (6 - pack.startDay) * Day);
    // Started on the device's date, which may be the next one a few minutes before midnight.
    return std::min(DateOf(firstLocal + Tolerance), lastStartDate) + pack.duration * Day;
}

}
