/*
 * Builds the answers of the `see`, `state`, `saved` and `events` commands from what the driver,
 * its device and the game's managers tell. What needs a running game is reported as null without
 * one, so the fields stay in place for their readers. The reports leave what they read as it is,
 * except that TakeEvents empties the lists of analytics events, sounds and links.
 */
#include "drive/reports.h"

#include "core/network/network_time_provider.h"
#include "engine/base/json.h"
#include "engine/locale/localization.h"
#include "rewards/photo_packs/photo_pack_manager.h"

namespace quorral::drive {
namespace {

// Amounts are written as strings, since a BigInt may exceed what readers of JSON numbers keep
// exactly. No amounts give an empty object, not null.
Json ToJson(const std::map<std::string, BigInt>& amounts) {
    Json object = Json::object();
    for (const auto& [currency, amount] : amounts) object[currency] = amount.ToString();
    return object;
}

// A missing value becomes null, so that its field is still there.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

double ToHundredths(float value) {
    return std::round(value * 100.0) / 100;
}

}

Json ReportScreen(const Driver& driver) {
    Json targets = Json::array();
    for (const auto& [name, pixel, text] : driver.Targets()) {
        targets.push_back({{"name", name},
                           {"x", ToHundredths(pixel.x)},
                           {"y", ToHundredths(pixel.y)},
                           {"text", text}});
    }
    return {{"scenes", driver.SceneNames()},
            {"windows", driver.Windows()},
            {"texts", driver.Texts()},
            {"overflowing", driver.OverflowingTexts()},
            {"targets", targets},
            {"hints", driver.Hints()},
            {"strayHands", driver.StrayHands()}};
}

namespace {

/// What the game's clock of the rewards of the day says.
Json ReportRewardClock(const Driver& driver) {
    // The managers are asked for only while the game runs. A stopped game and a missing clock both
    // give null.
    const auto* clock =
        driver.IsRunning() ? ManagersHolder::FindManager<NetworkTimeProvider>() : nullptr;
    if (!clock) return nullptr;
    // There may be no date from the network; `networkDate` is null then, while the other fields
    // are still filled.
    const auto date = clock->CurrentDate();
    return {{"now", clock->Now().Format("yyyy-MM-ddTHH:mm:ss")},
            {"networkDate", date ? Json(date->Format("yyyy-MM-dd")) : Json()},
            {"honest", clock->IsDateHonest()},
            {"inDoubt", clock->IsDateInDoubt()},
            {"clockSet", clock->IsDeviceClockOff()}};
}

/// The photo packs that run and are not completed: their next card and their seconds left.
Json ReportPacks(const Driver& driver) {
    const auto* packs = driver.IsRunning()
                            ? ManagersHolder::FindManager<rewards::photo_packs::PhotoPackManager>()
                            : nullptr;
    // Null means that the packs cannot be told; an empty object means that none is running.
    if (!packs) return nullptr;
    Json running = Json::object();
    for (const auto& pack : packs->GetActivePacks()) {
        // Keyed by the pack's id. The cast cuts off fractions of a second, so 59.9 is reported as
        // 59.
        running[pack.id] = {
            {"step", packs->GetStep(pack.id)},
            {"secondsLeft", static_cast<std::int64_t>(packs->GetTimeLeft(pack.id).TotalSeconds())}};
    }
    return running;
}

}

Json ReportState(Driver& driver) {
    const GameState state = driver.State();
    Json tutorials = Json::object();
    for (const auto& [id, step] : state.tutorials) tutorials[id] = OrNull(step);
    // This is the device's clock, not the game's, so the times are reported whether the game runs
    // or not.
    const auto& clock = driver.Device().clock;
    return {{"now", clock.LocalNow().Format("yyyy-MM-ddTHH:mm:ss")},
            {"world", clock.WorldLocal().Format("yyyy-MM-ddTHH:mm:ss")},
            {"sinceBoot", static_cast<std::int64_t>(clock.SinceBoot().TotalSeconds())},
            {"boot", clock.BootId()},
            {"wallet", ToJson(state.wallet)},
            {"eventWallet", ToJson(state.eventWallet)},
            {"location", OrNull(state.location)},
            {"maxLocation", OrNull(state.maxLocation)},
            {"tutorials", tutorials},
            {"hintsShown", driver.Hints().size()},
            {"errors", driver.Errors().size()},
            {"running", driver.IsRunning()},
            {"rewardClock", ReportRewardClock(driver)},
            {"packs", ReportPacks(driver)},
            {"language", driver.IsRunning() ? Json(Localization::CurrentLanguage()) : Json()}};
}

Json ReportSaved(const Driver& driver) {
    // Made an array from the start, so a save without objects gives an empty list and not null.
    Json containers = Json::array();
    for (const SavedObject& object : driver.Saved()) {
        containers.push_back({{"type", object.type}, {"value", object.value.Tree()}});
    }
    return {{"containers", containers}};
}

Json TakeEvents(Driver& driver) {
    platform::HeadlessHost& device = driver.Device();
    Json analytics = Json::array();
    // The exchange hands over the old list and leaves an empty one, so the next call reports only
    // what came since. The sounds and links below work the same way.
    for (const auto& [name, values] : std::exchange(device.analytics.routed, {})) {
        // The parameters come as JSON text and are parsed, so they are nested as an object and not
        // as a quoted string.
        analytics.push_back(
            {{"name", name}, {"parameters", ParseOrderedJson(platform::ToJson(values))}});
    }
    Json reminders = Json::array();
    // Only read, not taken: a reminder is reported again by each call for as long as it is
    // scheduled.
    for (const auto& reminder : device.reminders.Scheduled()) {
        reminders.push_back({{"id", reminder.id},
                             {"title", reminder.title},
                             {"text", reminder.text},
                             {"fireTime", reminder.fireTime.ToString()}});
    }
    return {{"analytics", analytics},
            {"sounds", std::exchange(device.sound.played, {})},
            {"urls", std::exchange(device.device.openedUrls, {})},
            {"reminders", reminders}};
}

}
