#include "core/network/network_time_provider.h"

#include "engine/host/host.h"
#include "engine/host/stored_settings.h"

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
    _currentDate = co_await GetCurrentTime();
    DateUpdatedEvent.Raise();
}

std::optional<DateTime> NetworkTimeProvider::CurrentDate() const {
    return _currentDate ? std::optional(_currentDate->Date()) : std::nullopt;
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

Task<std::optional<DateTime>> NetworkTimeProvider::GetCurrentTime() {
    Host& host = GetHost();
    if (GetStoredSettings().GetInt(DebugTimeKey) != 0) co_return DateTime::Now();
    if (!host.device.IsInternetReachable()) co_return std::nullopt;

    try {
        const auto universal = co_await ComputeOnWorker(
            [&http = host.http, url = host.settings.timeServer] { return RequestTime(http, url); });
        if (universal) co_return *universal + host.clock.UtcOffset();
    } catch (const std::exception&) {
        // Whatever went wrong, there is simply no date.
    }
    co_return std::nullopt;
}

}
