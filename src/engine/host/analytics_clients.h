// The clients of the four analytics services, each taking events in its own form.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/object.h"

namespace quorral::inline engine {

using AnalyticsValue = std::variant<int, std::int64_t, double, bool, std::string>;
/// In the order they were added.
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

class AppsFlyerClient {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~AppsFlyerClient() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& storeId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

class FirebaseClient {
public:
    enum class Status { Available, UnavailableDisabled, UnavailableOther };
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    virtual ~FirebaseClient() = default;

    /// Answers on the main thread, in a later frame.
    virtual void CheckDependencies(Callback<Status> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

class FacebookClient {
public:
    virtual ~FacebookClient() = default;

    virtual bool IsInitialized() const = 0;
    /// Answers on the main thread, in a later frame.
    virtual void Initialize(Action done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum,
                             const AnalyticsValues& parameters) = 0;
};

class GameAnalyticsClient {
public:
    enum class ProgressionStatus { Start, Complete, Fail };

    virtual ~GameAnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const std::string& id) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& first,
                                      const std::string& second) = 0;
};

/// Is shown every event as the game routes it, on every platform, for tools to look at.
class AnalyticsObserver {
public:
    virtual ~AnalyticsObserver() = default;

    virtual void EventRouted(const std::string& name, const AnalyticsValues& parameters) = 0;
};

}
