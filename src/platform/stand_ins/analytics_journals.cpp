#include "platform/stand_ins/analytics_journals.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace quorral::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view AppsFlyer = "appsflyer";
constexpr std::string_view Firebase = "firebase";
constexpr std::string_view Facebook = "facebook";
constexpr std::string_view GameAnalytics = "gameanalytics";

template <class NamedVariants>
Json ToObject(const NamedVariants& values) {
    Json object = Json::object();
    for (const auto& [name, variant] : values) {
        object[name] = std::visit([](const auto& value) { return Json(value); }, variant);
    }
    return object;
}

}

std::string ToJson(const AnalyticsValues& values) {
    return ToObject(values).dump();
}

// The developer key is a secret, and so is not written down.
void AppsFlyerJournal::Initialize(const std::string&, const std::string& storeId) {
    _write(AppsFlyer, "initialize", Json{{"storeId", storeId}}.dump());
}

void AppsFlyerJournal::Start() {
    _write(AppsFlyer, "start", "{}");
}

void AppsFlyerJournal::SendEvent(const std::string& name, const Values& values) {
    const AnalyticsValues texts(values.begin(), values.end());
    _write(AppsFlyer, "event", Json{{"name", name}, {"parameters", ToObject(texts)}}.dump());
}

void FirebaseJournal::CheckDependencies(Callback<Status> done) {
    _mailbox.Post([this, done] { done(status); });
}

void FirebaseJournal::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    _write(Firebase, "event", Json{{"name", name}, {"parameters", ToObject(parameters)}}.dump());
}

void FacebookJournal::Initialize(Action done) {
    _mailbox.Post([this, done] {
        initialized = true;
        _write(Facebook, "initialize", "{}");
        done();
    });
}

void FacebookJournal::ActivateApp() {
    _write(Facebook, "activate", "{}");
}

void FacebookJournal::LogAppEvent(const std::string& name, float valueToSum,
                                  const AnalyticsValues& parameters) {
    const Json event{
        {"name", name}, {"valueToSum", valueToSum}, {"parameters", ToObject(parameters)}};
    _write(Facebook, "event", event.dump());
}

void GameAnalyticsJournal::Initialize() {
    _write(GameAnalytics, "initialize", "{}");
}

void GameAnalyticsJournal::SendDesignEvent(const std::string& id) {
    _write(GameAnalytics, "design", Json{{"id", id}}.dump());
}

void GameAnalyticsJournal::SendProgressionEvent(ProgressionStatus status, const std::string& first,
                                                const std::string& second) {
    const Json event{{"status", EnumName(status)}, {"first", first}, {"second", second}};
    _write(GameAnalytics, "progression", event.dump());
}

}
