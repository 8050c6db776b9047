#include "core/network/network_time_provider.h"

#include "engine/host/host.h"
#include "engine/host/stored_settings.h"
#include "engine/time/game_time.h"

namespace quorral::inline core {
namespace {

/// In universal time. An error status will do, as long as it carries a date.
std::optional<DateTime> RequestTime(HttpClient& http, const std::string& url) {
    const auto response = http.Get(url);
    if (!response || !response->headers.contains("date")) return std::nullopt;
    return DateTime::ParseHttpDate(response->headers.at("date"));
}

}

Routine NetworkTimeProvider::Initialize() {
    _askedOn = DateTime::Today();
    _askedAt = Time().realNow;
    ++_fetchesRunning;
    _reading = co_await GetCurrentTime();
    --_fetchesRunning;
    _announcedDate = CurrentDate();
    DateUpdatedEvent.Raise();
}

std::optional<DateTime> NetworkTimeProvider::CurrentDate() const {
    if (!_reading) return std::nullopt;
    const DateTime device = DateTime::Now();
    if (_reading->fromDevice) return device.Date();
    const DateTime network =
        _reading->local + TimeSpan::FromSeconds(Time().realNow - _reading->realTime);
    const TimeSpan apart = device - network;
    const bool agree = -ClockTolerance <= apart && apart <= ClockTolerance;
    return (agree ? device : network).Date();
}

void NetworkTimeProvider::Update() {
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
    return DeviceDateChangedSinceAsked() && GetHost().device.IsInternetReachable();
}

bool NetworkTimeProvider::ShouldAskAgain() const {
    // Without a date, as after a launch offline, only coming back to the game asks again.
    if (!_reading || _updating || _fetchesRunning > 0 || IsDateHonest()) return false;
    if (!GetHost().device.IsInternetReachable()) return false;
    return DeviceDateChangedSinceAsked() || Time().realNow - _askedAt >= AskAgainInterval;
}

void NetworkTimeProvider::OnApplicationFocus(bool focused) {
    if (focused) StartTask(this, Refresh());
}

void NetworkTimeProvider::OnApplicationPause(bool paused) {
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
        co_return Reading{DateTime::Now(), Time().realNow, true};
    }
    if (!host.device.IsInternetReachable()) co_return std::nullopt;

    try {
        const auto universal = co_await ComputeOnWorker(
            [&http = host.http, url = host.settings.timeServer] { return RequestTime(http, url); });
        if (universal) co_return Reading{*universal + host.clock.UtcOffset(), Time().realNow};
    } catch (const std::exception&) {
        // Whatever went wrong, there is simply no date.
    }
    co_return std::nullopt;
}

}
