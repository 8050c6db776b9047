/*
 * Compares calendar days rather than times to tell when the next daily reward is due, and pulls
 * back a saved date that lies too far ahead; a missing date holds nothing up.
 */
#include "core/network/daily_reward.h"

#include <algorithm>

namespace quorral::inline core {
namespace {

constexpr TimeSpan Day = TimeSpan::FromDays(1);
/// The zones span 26 hours: at one moment, the dates of the farthest east and west lie two apart.
constexpr TimeSpan ZoneSpan = TimeSpan::FromDays(2);

}

std::optional<DateTime> DailyRewardDueFrom(const DailyDates& dates) {
    std::optional<DateTime> latest;
    for (const auto& date : {dates.lastPaid, dates.owedOn}) {
        if (date) latest = latest ? std::max(*latest, date->Date()) : date->Date();
    }
    if (!latest) return std::nullopt;
    return latest->AddClamped(Day);
}

bool IsDailyRewardDue(DateTime today, const DailyDates& dates) {
    const auto after = [&](const std::optional<DateTime>& date) {
        return !date || today.Date() > date->Date();
    };
    return after(dates.lastPaid) && after(dates.owedOn);
}

DateTime HealedDate(DateTime saved, DateTime today, std::optional<DateTime> latestAgreed) {
    const auto beyond = [&](DateTime date) {
        return saved.Date() > date.Date().AddClamped(ZoneSpan);
    };
    // With the 10th saved, today the 7th and no agreed date, the limit is the 9th, so today is
    // returned. A saved 9th would be kept.
    return beyond(today) && (!latestAgreed || beyond(*latestAgreed)) ? today.Date() : saved;
}

}
