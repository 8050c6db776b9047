#include "core/network/network_time_provider.h"

#include <algorithm>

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

/// In universal time. An error status will do, as long as it carries a date.
std::optional<DateTime> RequestTime(HttpClient& http, const std::string& url) {
    const auto response = http.Get(url);
    if (!response || !response->headers.contains("date")) return std::nullopt;
    const auto universal = DateTime::ParseHttpDate(response->headers.at("date"));
    if (!universal || *universal - DateTime::MinValue() < CalendarMargin ||
        DateTime::MaxValue() - *universal < CalendarMargin) {
        return std::nullopt;
    }
    return universal;
}

TimeSpan SinceBoot() {
    return GetHost().clock.SinceBoot();
}

/// The one that the save keeps, or the minimum.
DateTime SavedLatest() {
    const auto* saver = ManagersHolder::FindManager<DataSaver>();
    return saver ? saver->GetData<DateTime>(NetworkTimeProvider::LatestTimeKey) : DateTime();
}

}

Routine NetworkTimeProvider::Initialize() {
    _askedOn = DateTime::Today();
    _askedAt = Time().realNow;
    ++_fetchesRunning;
    _reading = co_await GetCurrentTime();
    --_fetchesRunning;
    RememberLatest();
    _differenceConfirmed = _reading && !IsDateHonest();
    _announcedDate = CurrentDate();
    DateUpdatedEvent.Raise();
}

std::optional<DateTime> NetworkTimeProvider::UniversalNow() const {
    if (!_reading || _reading->fromDevice) return std::nullopt;
    return _reading->universal + (SinceBoot() - _reading->sinceBoot);
}

std::optional<DateTime> NetworkTimeProvider::NetworkNow() const {
    if (!_reading) return std::nullopt;
    if (_reading->fromDevice) return DateTime::Now();
    return *UniversalNow() + GetHost().clock.UtcOffset();
}

std::optional<DateTime> NetworkTimeProvider::CurrentDate() const {
    const auto network = NetworkNow();
    if (!network) return std::nullopt;
    const DateTime device = DateTime::Now();
    const TimeSpan apart = device - *network;
    const bool agree = -ClockTolerance <= apart && apart <= ClockTolerance;
    return (agree ? device : *network).Date();
}

DateTime NetworkTimeProvider::TrustedNow() const {
    if (const auto network = NetworkNow()) return *network;
    const DateTime device = DateTime::Now();
    const DateTime latest = std::max(_latestSeen, SavedLatest());
    if (latest == DateTime()) return device;
    return std::max(device, latest + GetHost().clock.UtcOffset());
}

void NetworkTimeProvider::RememberLatest() {
    const auto now = UniversalNow();
    if (!now || *now < _latestSeen + RememberInterval) return;
    _latestSeen = *now;
    auto* saver = ManagersHolder::FindManager<DataSaver>();
    if (saver && SavedLatest() < *now) saver->PutData(LatestTimeKey, *now);
}

void NetworkTimeProvider::Update() {
    if (IsDateHonest()) _differenceConfirmed = false;
    RememberLatest();
    if (ShouldAskAgain()) StartTask(this, Refresh());
    // At midnight the date moves on with no fetch; the features hear of it as after one.
    if (const auto date = CurrentDate(); date != _announcedDate) {
        _announcedDate = date;
        DateUpdatedEvent.Raise();
    }
}

bool NetworkTimeProvider::IsDateInDoubt() const {
    if (!_reading || IsDateHonest()) return false;
    if (_fetchesRunning > 0) return true;
    // A difference that came about by itself, with no change of the device's date, is the carried
    // time's doing as much as the device's: only the server can settle it.
    if (!DeviceDateChangedSinceAsked()) return !_differenceConfirmed;
    return IsReachable();
}

bool NetworkTimeProvider::ShouldAskAgain() const {
    // Without a date, as after a launch offline, only coming back to the game asks again.
    if (!_reading || _updating || _fetchesRunning > 0 || IsDateHonest()) return false;
    if (!IsReachable()) return false;
    return !_differenceConfirmed || DeviceDateChangedSinceAsked() ||
           Time().realNow - _askedAt >= AskAgainInterval;
}

bool NetworkTimeProvider::IsReachable() const {
    const TimeSpan now = SinceBoot();
    if (!_reachabilityAskedAt || now < *_reachabilityAskedAt ||
        now - *_reachabilityAskedAt >= ReachabilityLifetime) {
        _reachable = GetHost().device.IsInternetReachable();
        _reachabilityAskedAt = now;
    }
    return _reachable;
}

void NetworkTimeProvider::OnApplicationFocus(bool focused) {
    _reachabilityAskedAt.reset();
    if (focused) StartTask(this, Refresh());
}

void NetworkTimeProvider::OnApplicationPause(bool paused) {
    _reachabilityAskedAt.reset();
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
        co_return Reading{host.clock.LocalNow() - host.clock.UtcOffset(), host.clock.SinceBoot(),
                          true};
    }
    if (!host.device.IsInternetReachable()) co_return std::nullopt;

    try {
        const auto universal = co_await ComputeOnWorker(
            [&http = host.http, url = host.settings.timeServer] { return RequestTime(http, url); });
        if (universal) co_return Reading{*universal, host.clock.SinceBoot()};
    } catch (const std::exception&) {
        // Whatever went wrong, there is simply no date.
    }
    co_return std::nullopt;
}

}
