#include "core/network/network_time_provider.h"

#include <algorithm>

#include "core/network/reachability.h"
#include "core/save/data_saver.h"
#include "engine/host/host.h"
#include "engine/host/stored_settings.h"
#include "engine/time/game_time.h"

namespace quorral::inline core {
namespace {

/// The server's time comes in whole seconds, so that the device's lead over it differs by as much
/// from one reading to the next.
constexpr TimeSpan LeadResolution = TimeSpan::FromSeconds(2);

/// How far the carried time moves on before the latest one seen is written down again.
constexpr TimeSpan RememberInterval = TimeSpan::FromMinutes(1);

/// How far a reading must lie from either end of the calendar: it is shown in any time zone, and
/// carried on for as long as the game runs.
constexpr TimeSpan CalendarMargin = TimeSpan::FromDays(366);

bool IsWithinCalendar(DateTime universal) {
    return universal - DateTime::MinValue() >= CalendarMargin &&
           DateTime::MaxValue() - universal >= CalendarMargin;
}

/// In universal time. An error status will do, as long as it carries a date.
std::optional<DateTime> RequestTime(HttpClient& http, const std::string& url) {
    const auto response = http.Get(url);
    if (!response || !response->headers.contains("date")) return std::nullopt;
    const auto universal = DateTime::ParseHttpDate(response->headers.at("date"));
    if (!universal || !IsWithinCalendar(*universal)) return std::nullopt;
    return universal;
}

TimeSpan SinceBoot() {
    return GetHost().clock.SinceBoot();
}

std::string BootId() {
    return GetHost().clock.BootId();
}

/// The device's clock in universal time.
DateTime DeviceUniversal() {
    return DateTime::Now().AddClamped(-NetworkTimeProvider::UtcOffset());
}

TimeSpan Magnitude(TimeSpan span) {
    return span < TimeSpan() ? -span : span;
}

/// Marked since the device last started: the boot clock tells how long ago.
bool IsOnThisBoot(const std::string& bootId, TimeSpan sinceBoot) {
    return !bootId.empty() && bootId == BootId() && TimeSpan() <= sinceBoot &&
           sinceBoot <= SinceBoot();
}

DataSaver* Saver() {
    return ManagersHolder::FindManager<DataSaver>();
}

}

TimeSpan NetworkTimeProvider::UtcOffset() {
    return GetHost().clock.UtcOffset();
}

Routine NetworkTimeProvider::Initialize() {
    if (!_floor) LoadFloor();
    _askedOn = DateTime::Today();
    _askedAt = Time().realNow;
    ++_fetchesRunning;
    _reading = co_await GetCurrentTime();
    --_fetchesRunning;
    if (_reading && !_reading->fromDevice) WeighAnswer();
    // A floor after the server's time came from a wrong answer, or a clock put forward: the
    // server's word brings it down, so that it cannot hold the time up for good.
    if (_reading && !_reading->fromDevice && _floor &&
        *FloorUniversal() - _reading->universal > ClockTolerance) {
        SetFloor(_reading->universal, DeviceLead());
    }
    _differenceConfirmed = _reading && !IsDateHonest();
    _announcedDate = CurrentDate();
    DateUpdatedEvent.Raise();
}

std::optional<DateTime> NetworkTimeProvider::NetworkUniversal() const {
    if (!_reading) return std::nullopt;
    if (_reading->fromDevice) return DeviceUniversal();
    return _reading->universal.AddClamped(SinceBoot() - _reading->sinceBoot);
}

bool NetworkTimeProvider::IsFloorCarried() const {
    return _floor && IsOnThisBoot(_floor->boot.bootId, _floor->boot.sinceBoot);
}

std::optional<DateTime> NetworkTimeProvider::FloorUniversal() const {
    if (!_floor) return std::nullopt;
    if (!IsFloorCarried()) return _floor->universal;
    const TimeSpan carried = SinceBoot() - _floor->boot.sinceBoot;
    return _floor->universal.AddClamped(_floor->slowed ? TimeSpan::FromTicks(carried.Ticks() / 2)
                                                       : carried);
}

std::optional<TimeSpan> NetworkTimeProvider::DeviceLead() const {
    const auto network = NetworkUniversal();
    if (!network) return std::nullopt;
    return DeviceUniversal() - *network;
}

bool NetworkTimeProvider::IsDeviceClockOff() const {
    const auto lead = DeviceLead();
    return lead && Magnitude(*lead) > ClockTolerance;
}

DateTime NetworkTimeProvider::Candidate() const {
    if (_reading) return IsDeviceClockOff() ? *NetworkUniversal() : DeviceUniversal();
    // Without a reading, the latest time seen, carried on by the boot clock, stands in for the
    // server's, so that a clock set forward offline moves nothing either. After a restart of the
    // device there is nothing to hold its clock against.
    const DateTime device = DeviceUniversal();
    const auto server = ServerStandIn();
    if (!server) return device;
    return Magnitude(device - *server) > ClockTolerance ? *server : device;
}

std::optional<DateTime> NetworkTimeProvider::ServerStandIn() const {
    if (_reading || !IsFloorCarried()) return std::nullopt;
    // A floor that a device believed within the tolerance raised lies its lead after the server's.
    DateTime server = *FloorUniversal();
    if (const auto lead = _floor->boot.deviceLead; lead && Magnitude(*lead) <= ClockTolerance) {
        server = server.AddClamped(-*lead);
    }
    return server;
}

DateTime NetworkTimeProvider::UniversalNow() const {
    // Never before a time already answered: a clock put back, even within the tolerance and
    // across midnight, must not bring back the day before.
    const DateTime now = Candidate();
    const auto floor = FloorUniversal();
    return floor ? std::max(now, *floor) : now;
}

DateTime NetworkTimeProvider::Now() const {
    return UniversalNow().AddClamped(UtcOffset());
}

std::optional<DateTime> NetworkTimeProvider::CurrentDate() const {
    if (!_reading) return std::nullopt;
    return Today();
}

bool NetworkTimeProvider::IsDateHonest() const {
    return _reading && Today() == DateTime::Today();
}

std::optional<DateTime> NetworkTimeProvider::AgreedToday() const {
    if (!IsDateHonest()) return std::nullopt;
    return Today();
}

DateTime NetworkTimeProvider::NowToNote() const {
    const DateTime now = UniversalNow();
    const auto agreed = LatestAgreedUniversal();
    const DateTime noted = agreed ? std::max(now, agreed->AddClamped(-ClockTolerance)) : now;
    return noted.AddClamped(UtcOffset());
}

bool NetworkTimeProvider::IsAgreedCarried() const {
    return _latestAgreed &&
           IsOnThisBoot(_latestAgreed->second.bootId, _latestAgreed->second.sinceBoot);
}

void NetworkTimeProvider::WeighAnswer() {
    const auto agreed = LatestAgreedUniversal();
    if (!agreed || agreed->AddClamped(-ClockTolerance) <= _reading->universal) return;
    // Earlier than a time at which the dates agreed in this run of the device, carried on by its
    // boot clock: the answer is wrong, and is no date at all. One saved before the device
    // restarted may be the wrong one; it still holds the dates of what is noted, unless it lies
    // more than a week after the answer, which no wrong answer has made a player wait for.
    if (IsAgreedCarried()) {
        _reading.reset();
    } else if (*agreed - _reading->universal > TimeSpan::FromDays(7)) {
        _latestAgreed.reset();
    }
}

std::optional<DateTime> NetworkTimeProvider::LatestAgreedUniversal() const {
    if (!_latestAgreed) return std::nullopt;
    const auto& [universal, boot] = *_latestAgreed;
    // Time has passed since then, as much as the boot clock tells while the device runs.
    return IsAgreedCarried() ? universal.AddClamped(SinceBoot() - boot.sinceBoot) : universal;
}

std::optional<DateTime> NetworkTimeProvider::LatestAgreedDate() const {
    const auto agreed = LatestAgreedUniversal();
    if (!agreed) return std::nullopt;
    return agreed->AddClamped(UtcOffset()).Date();
}

bool NetworkTimeProvider::IsCatchingUp() const {
    if (!_reading || IsDeviceClockOff() || !_floor) return false;
    const DateTime floor = *FloorUniversal();
    const DateTime device = DeviceUniversal();
    return device < floor && floor - device <= CatchUpReach;
}

bool NetworkTimeProvider::IsDateInDoubt() const {
    if (!_reading || IsDateHonest()) return false;
    // Only the floor holds the date ahead of a device that agrees with the server, for a few
    // minutes at most; the server has nothing to say about it.
    if (IsCatchingUp()) return true;
    if (_differenceConfirmed) return false;
    const TimeSpan jump = *DeviceLead() - _reading->deviceLead;
    // Put back: the player's doing, since no sleep moves a clock back.
    if (jump < -ClockJumpThreshold) return false;
    // Put forward, or a sleep that the boot clock missed: the server, when it can be reached,
    // settles it at once.
    if (jump > ClockJumpThreshold) return IsInternetReachable();
    // A clock that drifts.
    return Magnitude(*DeviceLead()) <= DoubtReach;
}

NetworkTimeProvider::BootMoment NetworkTimeProvider::MarkNow() const {
    return {BootId(), SinceBoot()};
}

std::optional<DateTime> NetworkTimeProvider::DateOfMarked(const BootMoment& mark,
                                                          DateTime reckoned) const {
    if (!_reading) return std::nullopt;
    if (IsOnThisBoot(mark.bootId, mark.sinceBoot)) {
        return UniversalNow()
            .AddClamped(mark.sinceBoot - SinceBoot())
            .AddClamped(UtcOffset())
            .Date();
    }
    // The device has restarted since, and how long ago it was is lost with its boot clock. The
    // date reckoned then was already no earlier than the latest time seen by then; it is held to
    // today.
    return std::min(reckoned.Date(), Today());
}

void NetworkTimeProvider::LoadFloor() {
    const auto* saver = Saver();
    if (!saver) return;
    if (const auto agreed = saver->GetData<AgreedMoment>(
            LatestAgreedKey, {},
            [](const auto& moment) { return IsWithinCalendar(moment.universal); });
        agreed.universal != DateTime()) {
        _latestAgreed = {agreed.universal, agreed.boot};
        _latestAgreedWritten = agreed.universal;
    }
    const auto universal = saver->GetData<DateTime>(LatestTimeKey, {}, IsWithinCalendar);
    if (universal == DateTime()) return;
    // A save from before the boot was noted down, or from another device: a floor alone.
    _floor = Floor{universal, saver->GetData<BootMark>(LatestBootKey)};
    _floorWritten = universal;
    constexpr TimeSpan Longest = TimeSpan::FromDays(3650);
    if (const auto lead = _floor->boot.deviceLead; lead && !(-Longest < *lead && *lead < Longest)) {
        _floor->boot.deviceLead.reset();
    }
}

void NetworkTimeProvider::SetFloor(DateTime universal, std::optional<TimeSpan> deviceLead) {
    _floor = Floor{universal, {BootId(), SinceBoot(), deviceLead}};
    // Before the save is there, as early in the start-up, it is written as soon as it is.
    auto* saver = Saver();
    if (!saver) return;
    _floorWritten = universal;
    saver->PutData(LatestTimeKey, _floor->universal);
    saver->PutData(LatestBootKey, _floor->boot);
}

void NetworkTimeProvider::FollowTime() {
    const DateTime now = Candidate();
    const auto lead = DeviceLead();
    // A device a little behind the floor, as a phone that drifts slow, or one set back a few
    // minutes: the floor runs at half speed until the device catches up with it, also while the
    // game sleeps, so that the time never goes back and yet the day turns at the device's own
    // midnight.
    if (_floor && IsFloorCarried()) {
        const DateTime floor = *FloorUniversal();
        const bool behind = now < floor && floor - now <= CatchUpReach;
        if (behind != _floor->slowed) {
            _floor = Floor{floor, {BootId(), SinceBoot(), _floor->boot.deviceLead}, behind};
        }
    }
    // A clock set toward the server's time, as when the system sets a phone right, takes back
    // what it had put on the floor; one moved away from it leaves the floor where it was.
    if (_floor && lead && _floor->boot.deviceLead &&
        Magnitude(*lead) < Magnitude(*_floor->boot.deviceLead) - LeadResolution &&
        *FloorUniversal() > now) {
        // Only ever down: a device set from far ahead to less far ahead is still ahead.
        const DateTime lowered = std::max(DeviceUniversal(), *NetworkUniversal());
        if (lowered < *FloorUniversal()) SetFloor(lowered, lead);
    }
    // Without a reading, the lead is over the server's time that the floor stands for, so that
    // no step of the clock, each within the tolerance, can take that further ahead.
    const auto standIn = ServerStandIn();
    const auto noted = lead ? lead : standIn ? std::optional(DeviceUniversal() - *standIn) : lead;
    if (!_floor || now - *FloorUniversal() > TimeSpan::FromSeconds(1)) {
        // A jump, which the boot clock does not carry on: written down at once.
        SetFloor(now, noted);
    } else if (now >= *FloorUniversal()) {
        _floor = Floor{now, {BootId(), SinceBoot(), noted}};
    }
    // Written down now and then, so that it holds also in the next launch, and after the device
    // restarts.
    if (const DateTime floor = *FloorUniversal(); floor - _floorWritten >= RememberInterval) {
        SetFloor(floor, _floor->boot.deviceLead);
    }
}

void NetworkTimeProvider::NoteAgreement() {
    if (const DateTime now = UniversalNow(); IsDateHonest()) {
        if (const auto agreed = LatestAgreedUniversal(); !agreed || now > *agreed) {
            _latestAgreed = {now, MarkNow()};
        }
    }
    if (!_latestAgreed) return;
    // Written down now and then, also while the dates differ, as the boot clock carries it on: a
    // day's margin lies between it and any payment, and a restart of the device loses little.
    const DateTime agreed = *LatestAgreedUniversal();
    if (agreed - _latestAgreedWritten < RememberInterval) return;
    if (auto* saver = Saver()) {
        _latestAgreed = {agreed, MarkNow()};
        _latestAgreedWritten = agreed;
        saver->PutData(LatestAgreedKey, AgreedMoment{agreed, MarkNow()});
    }
}

void NetworkTimeProvider::Update() {
    if (IsDateHonest()) _differenceConfirmed = false;
    NoteAgreement();
    if (!_reading || !_reading->fromDevice) FollowTime();
    if (ShouldAskAgain()) StartTask(this, Refresh());
    // At midnight the date moves on with no fetch; the features hear of it as after one.
    if (const auto date = CurrentDate(); date != _announcedDate) {
        _announcedDate = date;
        DateUpdatedEvent.Raise();
    }
}

bool NetworkTimeProvider::ShouldAskAgain() const {
    // Without a date, as after a launch offline, only coming back to the game asks again.
    if (!_reading || _updating || _fetchesRunning > 0 || IsDateHonest()) return false;
    if (!IsInternetReachable()) return false;
    return !_differenceConfirmed || DeviceDateChangedSinceAsked() ||
           Time().realNow - _askedAt >= AskAgainInterval;
}

void NetworkTimeProvider::OnApplicationFocus(bool focused) {
    ForgetReachability();
    if (focused)
        StartTask(this, Refresh());
    else
        WriteFloor();
}

void NetworkTimeProvider::OnApplicationPause(bool paused) {
    ForgetReachability();
    if (!paused)
        StartTask(this, Refresh());
    else
        WriteFloor();
}

void NetworkTimeProvider::WriteFloor() {
    // The save that follows, as the game leaves the front, holds it to the second, also for a
    // device that restarts before the next launch and so cannot carry it on.
    if (_floor) SetFloor(*FloorUniversal(), _floor->boot.deviceLead);
}

Routine NetworkTimeProvider::Refresh() {
    if (_updating || IsDateHonest()) co_return;
    _updating = true;
    co_await Initialize();
    _updating = false;
}

Task<std::optional<NetworkTimeProvider::Reading>> NetworkTimeProvider::GetCurrentTime() {
    Host& host = GetHost();
    if (GetStoredSettings().GetInt(DebugTimeKey) != 0) {
        co_return Reading{DeviceUniversal(), host.clock.SinceBoot(), {}, true};
    }
    if (!IsInternetReachable()) co_return std::nullopt;

    try {
        const auto universal = co_await ComputeOnWorker(
            [&http = host.http, url = host.settings.timeServer] { return RequestTime(http, url); });
        if (universal) {
            co_return Reading{*universal, host.clock.SinceBoot(), DeviceUniversal() - *universal};
        }
    } catch (const std::exception&) {
        // Whatever went wrong, there is simply no date.
    }
    co_return std::nullopt;
}

}
