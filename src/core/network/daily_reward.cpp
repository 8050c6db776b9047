#include "core/network/daily_reward.h"

#include <algorithm>

namespace quorral::inline core {
namespace {

constexpr TimeSpan Day = TimeSpan::FromDays(1);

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

DateTime HealedDate(DateTime saved, DateTime today) {
    return saved.Date() > today.Date().AddClamped(Day) ? today.Date() : saved;
}

}
