// One container for each analytics service, turning events into the form that its client takes.
#pragma once

#include "core/analytics/analytics_manager.h"

namespace quorral::inline core {

/// Attribution. Takes every value as text.
class AppsFlyerAnalyticSystem : public IAnalyticContainer {
public:
    // Only stores the credentials; the client is first contacted in Initialize.
    AppsFlyerAnalyticSystem(std::string devKey, std::string appStoreId)
        : _appsFlyerDevKey(std::move(devKey)), _appStoreId(std::move(appStoreId)) {}

    void Initialize() override;
    AnalyticsType GetContainerType() const override { return AnalyticsType::AppsFlyer; }
    bool IsInitialized() const override { return _initialized; }
    void SendCustomEvent(const std::string& eventName, const EventParameters& events) override;

private:
    std::string _appsFlyerDevKey;
    std::string _appStoreId;
    // Records that the start calls were made, not that the service answered.
    bool _initialized = false;
};

/// Drops events until its client's readiness check has succeeded.
class FirebaseAnalyticContainer : public Object, public IAnalyticContainer {
public:
    void Initialize() override;
    AnalyticsType GetContainerType() const override { return AnalyticsType::Firebase; }
    bool IsInitialized() const override { return _initialized; }
    void SendCustomEvent(const std::string& eventName, const EventParameters& events) override;

private:
    // Keeps the order of the parameters and leaves out values of unsupported types with a warning,
    // so the result can be shorter than the input.
    static std::vector<FirebaseClient::Parameter> ConvertParameters(const EventParameters& events);
    void OnDependenciesChecked(FirebaseClient::Status status);

    // True only after a check that reported Available; any other status sets it to false.
    bool _initialized = false;
};

// Keeps no readiness flag of its own but asks the client each time, and passes the parameters on
// unconverted.
class FacebookAnalyticContainer : public Object, public IAnalyticContainer {
public:
    void Initialize() override;
    AnalyticsType GetContainerType() const override { return AnalyticsType::Facebook; }
    bool IsInitialized() const override;
    void SendCustomEvent(const std::string& eventName, const EventParameters& events) override;
};

/// Folds an event's parameters into one design-event id.
class GameAnalyticsAnalyticContainer : public IAnalyticContainer {
public:
    void Initialize() override;
    AnalyticsType GetContainerType() const override { return AnalyticsType::GameAnalytics; }
    // Does not depend on Initialize having run; AnalyticsManager keeps that order by initialising
    // a container before it stores it.
    bool IsInitialized() const override { return true; }
    void SendCustomEvent(const std::string& eventName, const EventParameters& events) override;
    // Replaces the interface's empty default, so a progression broadcast to all containers has an
    // effect here.
    void SendProgressionCompleted(const std::string& first, const std::string& second) override;
};

}
