// The four analytics clients as journals: each writes down what it is given, and sends nothing.
#pragma once

#include <string_view>

#include "engine/host/analytics_clients.h"
#include "platform/stand_ins/presence.h"

namespace quorral::platform {

/// Takes the service's name, the call's name and its arguments as a JSON object.
using JournalWriter =
    std::function<void(std::string_view service, std::string_view call, std::string arguments)>;

/// A JSON object, in the values' order.
std::string ToJson(const AnalyticsValues& values);

class AppsFlyerJournal : public AppsFlyerClient {
public:
    explicit AppsFlyerJournal(JournalWriter writer) : _write(std::move(writer)) {}

    void Initialize(const std::string& developerKey, const std::string& storeId) override;
    void Start() override;
    void SendEvent(const std::string& name, const Values& values) override;

private:
    JournalWriter _write;
};

class FirebaseJournal : public FirebaseClient {
public:
    FirebaseJournal(JournalWriter writer, Mailbox& mailbox)
        : _write(std::move(writer)), _mailbox(mailbox) {}

    void CheckDependencies(Callback<Status> done) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    /// What the check answers.
    Status status = Status::Available;

private:
    JournalWriter _write;
    Mailbox& _mailbox;
};

class FacebookJournal : public FacebookClient {
public:
    FacebookJournal(JournalWriter writer, Mailbox& mailbox)
        : _write(std::move(writer)), _mailbox(mailbox) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(Action done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float valueToSum,
                     const AnalyticsValues& parameters) override;

    bool initialized = false;

private:
    JournalWriter _write;
    Mailbox& _mailbox;
};

class GameAnalyticsJournal : public GameAnalyticsClient {
public:
    explicit GameAnalyticsJournal(JournalWriter writer) : _write(std::move(writer)) {}

    void Initialize() override;
    void SendDesignEvent(const std::string& id) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& first,
                              const std::string& second) override;

private:
    JournalWriter _write;
};

struct AnalyticsJournals {
    AnalyticsJournals(const JournalWriter& writer, Mailbox& mailbox)
        : appsFlyer(writer),
          firebase(writer, mailbox),
          facebook(writer, mailbox),
          gameAnalytics(writer) {}

    AppsFlyerJournal appsFlyer;
    FirebaseJournal firebase;
    FacebookJournal facebook;
    GameAnalyticsJournal gameAnalytics;
};

}
