#include "core/network/network_time_provider.h"

#include <algorithm>

#include "core/network/reachability.h"
#include "core/save/data_saver.h"
#include "engine/host/host.h"
#include "engine/host/stored_settings.h"
#include "engine/time/game_time.h"

namespace quorral::inline core {
namespace {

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

DataSaver* Saver() {
    return ManagersHolder::FindManager<DataSaver>();
}

}

TimeSpan NetworkTimeProvider::UtcOffset() {
    return GetHost().clock.UtcOffset();
}

DateTime NetworkTimeProvider::MomentOf(DateTime local, std::optional<TimeSpan> utcOffset) {
    // No zone lies a day or more from universal time; a save that says so says nothing.
    constexpr TimeSpan Day = TimeSpan::FromDays(1);
    const bool sound = utcOffset && -Day < *utcOffset && *utcOffset < Day;
    return local.AddClamped(-(sound ? *utcOffset : UtcOffset()));
}

Routine NetworkTimeProvider::Initialize() {
    if (!_floor) LoadFloor();
    _askedOn = DateTime::Today();
    _askedAt = Time().realNow;
    ++_fetchesRunning;
    _reading = co_await GetCurrentTime();
    --_fetchesRunning;
    // The device's own way is noted down at once: a launch after a clock set, or a restart of the
    // device, must not take the set clock for it.
    if (_reading && !_reading->fromDevice && !_ownLead) {
        _ownLead = _reading->deviceLead;
        SetFloor(Candidate());
    }
    // A floor after the server's time came from a wrong answer, or a clock put forward: the
    // server's word brings it down, so that it cannot hold the time up for good.
    if (_reading && !_reading->fromDevice && _floor &&
        *FloorUniversal() - _reading->universal > ClockTolerance) {
        SetFloor(_reading->universal);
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

std::optional<DateTime> NetworkTimeProvider::FloorUniversal() const {
    if (!_floor) return std::nullopt;
    const TimeSpan now = SinceBoot();
    const BootMark& boot = _floor->boot;
    const bool sameBoot = !boot.bootId.empty() && boot.bootId == BootId() &&
                          TimeSpan() <= boot.sinceBoot && boot.sinceBoot <= now;
    return sameBoot ? _floor->universal.AddClamped(now - boot.sinceBoot) : _floor->universal;
}

std::optional<TimeSpan> NetworkTimeProvider::DeviceLead() const {
    const auto network = NetworkUniversal();
    if (!network) return std::nullopt;
    return DeviceUniversal() - *network;
}

DateTime NetworkTimeProvider::Candidate() const {
    const auto lead = DeviceLead();
    if (lead && (Magnitude(*lead) > ClockTolerance || IsClockSet())) return *NetworkUniversal();
    return DeviceUniversal();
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

bool NetworkTimeProvider::IsClockSet() const {
    const auto lead = DeviceLead();
    return lead && _ownLead && Magnitude(*lead - *_ownLead) > ClockSetThreshold;
}

bool NetworkTimeProvider::IsDateInDoubt() const {
    if (!_reading || _differenceConfirmed || IsDateHonest()) return false;
    const TimeSpan jump = *DeviceLead() - _reading->deviceLead;
    // Put back: the player's doing, since no sleep moves a clock back.
    if (jump < -ClockSetThreshold) return false;
    // Put forward, or a sleep that the boot clock missed: the server, when it can be reached,
    // settles it at once.
    if (jump > ClockSetThreshold) return IsInternetReachable();
    // A clock that drifts.
    return Magnitude(*DeviceLead()) <= DoubtReach;
}

DateTime NetworkTimeProvider::NextMidnight() const {
    return Today().AddClamped(TimeSpan::FromDays(1)).AddClamped(-UtcOffset());
}

DateTime NetworkTimeProvider::Bounded(DateTime universal) const {
    if (!_reading || TimeUntil(universal) <= TimeSpan::FromDays(1)) return universal;
    return NextMidnight();
}

void NetworkTimeProvider::LoadFloor() {
    const auto* saver = Saver();
    if (!saver) return;
    const auto universal = saver->GetData<DateTime>(LatestTimeKey, {}, IsWithinCalendar);
    if (universal == DateTime()) return;
    // A save from before the boot was noted down, or from another device: a floor alone.
    _floor = Floor{universal, saver->GetData<BootMark>(LatestBootKey)};
    _floorWritten = universal;
    constexpr TimeSpan Longest = TimeSpan::FromDays(3650);
    if (const auto lead = _floor->boot.deviceLead; lead && -Longest < *lead && *lead < Longest) {
        _ownLead = lead;
    }
}

void NetworkTimeProvider::SetFloor(DateTime universal) {
    _floor = Floor{universal, {BootId(), SinceBoot(), _ownLead}};
    _floorWritten = universal;
    auto* saver = Saver();
    if (!saver) return;
    saver->PutData(LatestTimeKey, _floor->universal);
    saver->PutData(LatestBootKey, _floor->boot);
}

void NetworkTimeProvider::Update() {
    if (IsDateHonest()) _differenceConfirmed = false;
    // The floor follows the time answered, and is written down now and then, so that it holds
    // also in the next launch, and after the device restarts.
    if (!_reading || !_reading->fromDevice) {
        if (const DateTime now = Candidate(); !_floor || now > *FloorUniversal()) {
            _floor = Floor{now, {BootId(), SinceBoot(), _ownLead}};
        }
        if (const DateTime floor = *FloorUniversal(); floor - _floorWritten >= RememberInterval) {
            SetFloor(floor);
        }
    }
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
    if (focused) StartTask(this, Refresh());
}

void NetworkTimeProvider::OnApplicationPause(bool paused) {
    ForgetReachability();
    if (!paused) StartTask(this, Refresh());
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
