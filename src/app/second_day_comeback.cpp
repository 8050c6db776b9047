/*
 * Keeps the time of the first launch in the stored settings as decimal text and compares calendar
 * days with it on later launches. RecordFirstLaunch writes it when the privacy policy is accepted,
 * and CheckSecondDayComeBack reads it at the end of each start-up. On the first launch the
 * difference is zero days, so nothing is sent. A second setting remembers that the event has gone
 * out.
 */
#include "app/second_day_comeback.h"

#include <charconv>

#include "core/analytics/analytics_manager.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/stored_settings.h"

namespace quorral::app {
namespace {

constexpr auto SecondDayComeBackKey = "secondDayComeBack";
constexpr auto SecondDayComeBackSentKey = "SecondDayComeBackSent";

/// The stored number is the universal time in ticks, with its top bit set to mark a local time.
constexpr std::int64_t LocalMarker = std::numeric_limits<std::int64_t>::min();

std::optional<DateTime> ReadFirstLaunch() {
    const std::string text = GetStoredSettings().GetString(SecondDayComeBackKey);
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // Empty text fails to parse, and "12x" stops at the x, so both count as no record. At the end
    // of the text this reads the terminator that std::string keeps there.
    if (error != std::errc() || *end != '\0') return std::nullopt;

    // The marker is the sign bit, so a marked number is negative. The offset added is today's, not
    // the one at the time of recording.
    const TimeSpan offset = stored < 0 ? GetHost().clock.UtcOffset() : TimeSpan::Zero();
    try {
        return DateTime::FromTicks(stored & ~LocalMarker) + offset;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}

void RecordFirstLaunch() {
    const DateTime universal = DateTime::Now() - GetHost().clock.UtcOffset();
    StoredSettings& settings = GetStoredSettings();
    // With 5 ticks the stored number is the minimum plus 5, which is negative; clearing the top
    // bit on reading gives 5 again.
    settings.SetString(SecondDayComeBackKey, std::to_string(universal.Ticks() | LocalMarker));
    settings.Save();
}

void CheckSecondDayComeBack() {
    StoredSettings& settings = GetStoredSettings();
    const auto firstLaunch = ReadFirstLaunch();
    if (!firstLaunch || settings.GetInt(SecondDayComeBackSentKey) != 0) return;
    // Whole dates are compared: a first launch at 23:50 and a return at 00:10 count, while a
    // return two days later gives 48 hours and does not.
    if (DateTime::Today() - firstLaunch->Date() != TimeSpan::FromHours(24)) return;

    LogInfo("SECOND day come back");
    // The flag is saved before the event is sent, so a failure in sending cannot lead to a second
    // one.
    settings.SetInt(SecondDayComeBackSentKey, 1);
    settings.Save();
    using enum AnalyticsType;
    ManagersHolder::GetManager<AnalyticsManager>().SendCustomEvent(
        "second_day_comeback", {}, {Firebase, AppsFlyer, GameAnalytics, DevToDev});
}

}
