// Routes the game's events to the analytics services.
#pragma once

#include <string>
#include <vector>

#include "core/registry/managers_holder.h"
#include "engine/base/strings.h"
#include "engine/host/analytics_clients.h"

namespace quorral::inline core {

/// No container serves DevToDev.
enum class AnalyticsType { AppsFlyer, DevToDev, Facebook, Firebase, GameAnalytics };

using AnalyticsTargets = std::vector<AnalyticsType>;

/// Where the features' events go unless they say otherwise: everywhere but Facebook.
AnalyticsTargets FeatureTargets();

/// In the order given; keys must differ.
using EventParameters = AnalyticsValues;

/// Delivers events to one outside service.
class IAnalyticContainer {
public:
    virtual ~IAnalyticContainer() = default;

    virtual void Initialize() = 0;
    virtual AnalyticsType GetContainerType() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SendCustomEvent(const std::string& eventName, const EventParameters& events) = 0;
    virtual void SendProgressionCompleted(const std::string&, const std::string&) {}
    virtual void EndSessionEvent() {}
};

enum class ProductAction { Received, Spent };

class AnalyticsManager : public Manager {
public:
    struct GirlProgress {
        int id = 0;
        int completedSteps = 0;
    };
    /// Answers the girls of the current location, in their order.
    using LocationSource = std::function<std::vector<GirlProgress>()>;

    explicit AnalyticsManager(std::vector<std::unique_ptr<IAnalyticContainer>> containers = {});

    /// Initialises the container. Events reach the containers in the order they were added.
    void AddContainer(std::unique_ptr<IAnalyticContainer> container);
    void RemoveContainer(const IAnalyticContainer& container);
    /// Without a source, events carry no location parameters.
    void SetLocationSource(LocationSource source) { _locationSource = std::move(source); }

    /// `SendCustomEvent("girl_upgraded", {{"id", id}, {"level", level}})`. The progress in the
    /// current location is appended to the parameters.
    void SendCustomEvent(const std::string& eventName, EventParameters eventParams = {},
                         const AnalyticsTargets& containers = FeatureTargets());

    /// The "product_movement" event of a gain or a spending.
    void SendProductMovement(ProductAction action, std::string productName, std::string source);
    /// The same for a currency of any wallet, named in lower case.
    template <class Currency>
    requires std::is_enum_v<Currency>
    void SendProductMovement(ProductAction action, Currency currency, std::string source) {
        SendProductMovement(action, ToLower(EnumName(currency)), std::move(source));
    }

    /// A completed progression, which only GameAnalytics takes and which is not routed.
    void SendProgressionCompleted(const std::string& firstKey, const std::string& secondKey);
    void EndSessionEvent();

private:
    void AddLocationParameters(EventParameters& eventParams) const;

    std::vector<std::unique_ptr<IAnalyticContainer>> _analyticContainers;
    LocationSource _locationSource;
};

}
