/*
 * Turns the game's events into calls on the host's analytics clients, one container for each
 * service. Each container is initialised first; AppsFlyer, Firebase and Facebook drop events that
 * come before they are ready, and nothing is queued for later. Firebase and Facebook may become
 * ready only through a callback, while AppsFlyer counts as ready once its start calls return.
 * Parameters become text, typed values or part of the event id, depending on the client.
 */
#include "core/analytics/analytic_containers.h"

#include "engine/base/log.h"
#include "engine/host/host.h"

namespace quorral::inline core {
namespace {

// Formats whichever alternative the value holds, so the int 7 gives "7".
std::string TextOf(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}

void AppsFlyerAnalyticSystem::Initialize() {
    GetHost().appsFlyer.Initialize(_appsFlyerDevKey, _appStoreId);
    GetHost().appsFlyer.Start();
    // Set last, so that no event can pass before both client calls have returned.
    _initialized = true;
}

void AppsFlyerAnalyticSystem::SendCustomEvent(const std::string& eventName,
                                              const EventParameters& events) {
    if (!_initialized) {
        LogInfo("[AppsFlyerAnalyticSystem] not Initialized !!! return! ;");
        return;
    }
    LogInfo("[AppsFlyerAnalyticSystem] CustomEvent eventName : {} ;", eventName);
    AppsFlyerClient::Values values;
    for (const auto& [key, value] : events) values.emplace_back(key, TextOf(value));
    GetHost().appsFlyer.SendEvent(eventName, values);
}

void FirebaseAnalyticContainer::Initialize() {
    // Events stay blocked until the callback reports the status.
    GetHost().firebase.CheckDependencies({this, &FirebaseAnalyticContainer::OnDependenciesChecked});
}

void FirebaseAnalyticContainer::OnDependenciesChecked(FirebaseClient::Status status) {
    _initialized = status == FirebaseClient::Status::Available;
    if (!_initialized)
        LogError("Could not resolve all Firebase dependencies: {}", EnumName(status));
}

void FirebaseAnalyticContainer::SendCustomEvent(const std::string& eventName,
                                                const EventParameters& events) {
    if (!_initialized) return;
    const auto parameters = ConvertParameters(events);
    // An event left without parameters is not logged. AnalyticsManager appends "progress" once it
    // has a location source, so its events then pass this check.
    if (!parameters.empty()) GetHost().firebase.LogEvent(eventName, parameters);
}

std::vector<FirebaseClient::Parameter> FirebaseAnalyticContainer::ConvertParameters(
    const EventParameters& events) {
    std::vector<FirebaseClient::Parameter> parameters;
    for (const auto& [key, value] : events) {
        // get_if matches the exact type held, so int needs its own branch beside the 64-bit one
        // and is widened here.
        if (const auto* number = std::get_if<int>(&value)) {
            parameters.push_back({key, std::int64_t{*number}});
        } else if (const auto* wide = std::get_if<std::int64_t>(&value)) {
            parameters.push_back({key, *wide});
        } else if (const auto* real = std::get_if<double>(&value)) {
            parameters.push_back({key, *real});
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            parameters.push_back({key, *text});
        } else {
            // No error: the wheel sends its flag to every service, and the event itself arrives.
            LogWarning("Wrong parameter value type! Must be int, long, string or double");
        }
    }
    return parameters;
}

void FacebookAnalyticContainer::Initialize() {
    FacebookClient& client = GetHost().facebook;
    if (client.IsInitialized()) {
        client.ActivateApp();
    } else {
        // Activation has to wait for initialisation. The lambda refers to the host's client, not
        // to a local, so it may run after this method returns.
        client.Initialize({this, [&client] { client.ActivateApp(); }});
    }
}

bool FacebookAnalyticContainer::IsInitialized() const {
    return GetHost().facebook.IsInitialized();
}

void FacebookAnalyticContainer::SendCustomEvent(const std::string& eventName,
                                                const EventParameters& events) {
    if (IsInitialized()) GetHost().facebook.LogAppEvent(eventName, 0, events);
}

void GameAnalyticsAnalyticContainer::Initialize() {
    GetHost().gameAnalytics.Initialize();
    GetHost().gameAnalytics.SendDesignEvent("game_start");
}

void GameAnalyticsAnalyticContainer::SendCustomEvent(const std::string& eventName,
                                                     const EventParameters& events) {
    std::string id = eventName;
    // Names and values join in the order given: "spin" with id 3 and level 2 becomes
    // "spin_id_3_level_2". Reordering parameters therefore changes the id.
    for (const auto& [key, value] : events) id += fmt::format("_{}_{}", key, TextOf(value));
    GetHost().gameAnalytics.SendDesignEvent(id);
}

void GameAnalyticsAnalyticContainer::SendProgressionCompleted(const std::string& first,
                                                              const std::string& second) {
    GetHost().gameAnalytics.SendProgressionEvent(GameAnalyticsClient::ProgressionStatus::Complete,
                                                 first, second);
}

}
