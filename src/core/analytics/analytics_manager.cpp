/*
 * Adds the player's progress in the current location to each custom event and hands the event to
 * the containers whose type is among its targets. Containers are owned here, initialised as they
 * are added and visited in that order. Progressions and the end of a session skip the routing and
 * go to every container.
 */
#include "core/analytics/analytics_manager.h"

#include <algorithm>

#include "core/util/list_extensions.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace quorral::inline core {
namespace {

// Throws rather than overwrite, so a caller's own "progress" or "id_1" collides with the location
// parameters.
void AddParameter(EventParameters& parameters, std::string key, int value) {
    if (FindBy(parameters, &EventParameters::value_type::first, key)) {
        throw std::invalid_argument("The event already has a parameter '" + key + "'");
    }
    parameters.emplace_back(std::move(key), value);
}

}

AnalyticsTargets FeatureTargets() {
    using enum AnalyticsType;
    return {AppsFlyer, Firebase, DevToDev, GameAnalytics};
}

AnalyticsManager::AnalyticsManager(std::vector<std::unique_ptr<IAnalyticContainer>> containers) {
    for (auto& container : containers) AddContainer(std::move(container));
}

void AnalyticsManager::AddContainer(std::unique_ptr<IAnalyticContainer> container) {
    // Comes before storing, so a container whose initialisation throws is never sent events. The
    // pointer must not be null.
    container->Initialize();
    _analyticContainers.push_back(std::move(container));
}

void AnalyticsManager::RemoveContainer(const IAnalyticContainer& container) {
    // Matches by address and destroys the container, so the caller's reference is dead afterwards.
    // An unknown container changes nothing.
    std::erase_if(_analyticContainers, [&](const auto& own) { return own.get() == &container; });
}

void AnalyticsManager::SendCustomEvent(const std::string& eventName, EventParameters eventParams,
                                       const AnalyticsTargets& containers) {
    // Runs first, so the observer and all containers see the same parameters, and a duplicate key
    // throws before anything is sent.
    AddLocationParameters(eventParams);

    std::string names;
    for (const AnalyticsType type : containers) names += fmt::format("{} ; ", EnumName(type));
    LogInfo("[AnalyticsManager] BrodCastEvent {} in systems {}", eventName, names);
    // Told once for each event, even when no container matches the targets.
    if (auto* observer = GetHost().analyticsObserver) observer->EventRouted(eventName, eventParams);

    for (const auto& container : _analyticContainers) {
        const AnalyticsType type = container->GetContainerType();
        // Tests membership only, so a type listed twice in the targets still gets the event once.
        if (std::ranges::count(containers, type) == 0) continue;
        LogInfo("[AnalyticsManager] SendCustomEvent Send event into {}", EnumName(type));
        container->SendCustomEvent(eventName, eventParams);
    }
}

void AnalyticsManager::SendProductMovement(ProductAction action, std::string productName,
                                           std::string source) {
    SendCustomEvent("product_movement",
                    {{"action", ToLower(EnumName(action))},
                     {"product_name", std::move(productName)},
                     {"source", std::move(source)}},
                    {AnalyticsType::AppsFlyer, AnalyticsType::Firebase});
}

void AnalyticsManager::SendProgressionCompleted(const std::string& firstKey,
                                                const std::string& secondKey) {
    for (const auto& container : _analyticContainers) {
        container->SendProgressionCompleted(firstKey, secondKey);
    }
}

void AnalyticsManager::EndSessionEvent() {
    for (const auto& container : _analyticContainers) container->EndSessionEvent();
}

void AnalyticsManager::AddLocationParameters(EventParameters& eventParams) const {
    if (!_locationSource) return;
    int position = 0;
    int progress = 0;
    // Asked anew for each event. Girls 7 and 9 with 3 and 2 completed steps give id_1=7,
    // level_1=3, id_2=9, level_2=2 and progress=5.
    for (const GirlProgress& girl : _locationSource()) {
        ++position;
        AddParameter(eventParams, fmt::format("id_{}", position), girl.id);
        AddParameter(eventParams, fmt::format("level_{}", position), girl.completedSteps);
        progress += girl.completedSteps;
    }
    // Sent as 0 when the location has no girls.
    AddParameter(eventParams, "progress", progress);
}

}
