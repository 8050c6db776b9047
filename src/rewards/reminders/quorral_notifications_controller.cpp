/*
 * Plans reminders from the state of the game at the moment the player leaves. Losing focus reads
 * the two switches and runs the Schedule methods they allow; each works out a first fire time, and
 * all of them end in Schedule, which adds the prefix and the localized texts. Gaining focus and
 * starting up both cancel everything, so the next departure plans from an empty set. Reminders
 * with nothing to wait for, such as full energy, are left out.
 */
#include "rewards/reminders/quorral_notifications_controller.h"

#include <algorithm>

#include "core/energy/energy_manager.h"
#include "core/util/list_extensions.h"
#include "engine/base/log.h"
#include "engine/locale/localization.h"
#include "events/dates/room_event_manager.h"
#include "events/dates/roses_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"

namespace quorral::rewards::reminders {
namespace {

using events::dates::RosesManager;

constexpr auto IdPrefix = "girls_quorral_";
// Shared by the daily series and the motivation series. The latter also uses its position as a
// text number, so this must not exceed ComeBackTextsCount.
constexpr int SeriesLength = 10;

constexpr auto PushTitleKey = "Push/Title";
constexpr auto EnergyRestoredKey = "Push/EnergyRestored";
constexpr auto RosesRestoredKey = "Push/RoseRestored";
constexpr auto DatesRestoredKey = "Push/GirlReady";
constexpr auto DailyBonusKey = "Push/DailyBonus";
constexpr auto MissKey = "Push/Miss";
// {0} is the number of the text, from 1 to ComeBackTextsCount.
constexpr auto ComeBackKey = "Push/ComeBack_{0}";
constexpr int ComeBackTextsCount = 10;

constexpr TimeSpan ComebackDelay = TimeSpan::FromHours(48);
constexpr TimeSpan MotivationInterval = TimeSpan::FromHours(13);
// A time of day, 18:45, counted from midnight.
constexpr TimeSpan EveningTime = TimeSpan::FromMinutes(18 * 60 + 45);

// The next tick comes after TimeLeft, and each further one takes a whole cooldown. Were the
// maximum 100, the tick 10 and the energy 65, the next tick would give 75, the missing 25 would
// need 3 more ticks, and the answer would be TimeLeft plus three cooldowns.
TimeSpan TimeUntilFull(const EnergyManager& energy) {
    constexpr int tick = EnergyManager::TickEnergyAmount;
    const BigInt afterNextTick = energy.CurrentEnergy() + tick;
    // Zero when the next tick fills the energy or overshoots the maximum.
    const int missing = std::max(0, (EnergyManager::MaxEnergy - afterNextTick).ToInt());
    // Rounds up, because a partly needed tick still has to be waited for in full.
    const int furtherTicks = (missing + tick - 1) / tick;
    return energy.TimeLeft() + EnergyManager::CoolDownTimeSpan * furtherTicks;
}

}

void QuorralNotificationsController::Describe(Fields& fields) {
    fields.Add("largeIcon", largeIcon)
        .Add("dailyBonusIcon", dailyBonusIcon)
        .Add("energyRestoreIcon", energyRestoreIcon)
        .Add("userComebackIcon", userComebackIcon)
        .Add("userMotivationIcon", userMotivationIcon)
        .Add("eveningIcon", eveningIcon)
        .Add("datesNotificationsKey", datesNotificationsKey)
        .Add("generalNotificationsKey", generalNotificationsKey);
}

void QuorralNotificationsController::OnStarted() {
    // A launch is a return too, though no change of focus announces it.
    _notificationsManager->UnregisterAllNotifications();
}

void QuorralNotificationsController::OnApplicationFocus(bool focused) {
    if (focused) {
        _notificationsManager->UnregisterAllNotifications();
        return;
    }
    // Both switches count as on until a value has been saved.
    if (_dataSaver->GetData(generalNotificationsKey, true)) {
        ScheduleDailyBonus();
        ScheduleEnergy();
        ScheduleComeback();
        ScheduleMotivation();
        ScheduleEvening();
    }
    const bool datesOn = _dataSaver->GetData(datesNotificationsKey, true);
    LogInfo("isDatesNotificationsAvailable = {}", datesOn ? "True" : "False");
    if (datesOn) {
        ScheduleDates();
        ScheduleRoses();
    }
}

void QuorralNotificationsController::ScheduleDailyBonus() {
    const auto& dailyBonus = ManagersHolder::GetManager<daily_bonus::DailyBonusManager>();
    // A spin that is already available leaves no restoring to announce.
    if (dailyBonus.FreeSpinAvailable()) return;
    Schedule({"daily_bonus_free_spin_restore_notification", DailyBonusKey,
              DateTime::Now() + dailyBonus.RestoreTime(), dailyBonusIcon});
}

void QuorralNotificationsController::ScheduleEnergy() {
    const auto& energy = ManagersHolder::GetManager<EnergyManager>();
    if (energy.CurrentEnergy() >= EnergyManager::MaxEnergy) return;
    ScheduleDaily({"energy_restored_notification", EnergyRestoredKey,
                   DateTime::Now() + TimeUntilFull(energy), energyRestoreIcon});
}

void QuorralNotificationsController::ScheduleComeback() {
    const int text = Random().Range(1, ComeBackTextsCount + 1);
    Schedule({"comeback_notification", FormatText(ComeBackKey, text),
              DateTime::Now() + ComebackDelay, userComebackIcon});
}

void QuorralNotificationsController::ScheduleMotivation() {
    // Read once, so that the whole series is measured from the same moment.
    const auto now = DateTime::Now();
    for (int index = 0; index < SeriesLength; ++index) {
        // Index 0 fires after 13 hours with text 1, and index 9 after 130 hours with text 10.
        Schedule({fmt::format("motivation_notification_{}", index),
                  FormatText(ComeBackKey, index + 1), now + MotivationInterval * (index + 1),
                  userMotivationIcon});
    }
}

void QuorralNotificationsController::ScheduleEvening() {
    const auto now = DateTime::Now();
    // At 18:44 the series starts today. At 18:45 exactly it starts tomorrow, since the comparison
    // is strict.
    const DateTime day = now.Date().AddDays(now.TimeOfDay() < EveningTime ? 0 : 1);
    ScheduleDaily({"evening_notification", MissKey, day + EveningTime, eveningIcon});
}

void QuorralNotificationsController::ScheduleDates() {
    const auto& girls = ManagersHolder::GetManager<events::dates::RoomEventManager>().Girls();
    const auto* locked = FindBy(girls, &events::dates::Girl::reset, true);
    // Without a girl waiting for her reset, or with MinValue as her date, there is no time to plan
    // for.
    if (!locked || locked->resetDate == DateTime::MinValue()) return;
    ScheduleDaily({"dates_notification", DatesRestoredKey, locked->resetDate, eveningIcon});
}

void QuorralNotificationsController::ScheduleRoses() {
    const auto& roses = ManagersHolder::GetManager<RosesManager>();
    if (roses.CurrentRoses() >= RosesManager::MaxRoses) return;
    // With 10 minutes left and a cooldown of one hour, the first reminder would come in 70
    // minutes.
    const DateTime secondRose = DateTime::Now() + roses.TimeLeft() + RosesManager::CoolDownTimeSpan;
    ScheduleDaily({"roses_restored_notification", RosesRestoredKey, secondRose, eveningIcon});
}

void QuorralNotificationsController::ScheduleDaily(const Reminder& first) {
    for (int day = 0; day < SeriesLength; ++day) {
        // Each day needs an id of its own, as the back end finds notifications by id:
        // energy_restored_notification_0 to energy_restored_notification_9.
        Schedule({fmt::format("{}_{}", first.id, day), first.textKey, first.fireTime.AddDays(day),
                  first.icon});
    }
}

void QuorralNotificationsController::Schedule(const Reminder& reminder) {
    // The texts are localized now and not when the reminder fires, so they keep the language in
    // use when the player left. The Android back end puts its own two icons in place of those
    // given here.
    _notificationsManager->RegisterNotification(IdPrefix + reminder.id,
                                                {.title = Localization::Localize(PushTitleKey),
                                                 .text = Localization::Localize(reminder.textKey),
                                                 .fireTime = reminder.fireTime,
                                                 .smallIcon = reminder.icon,
                                                 .largeIcon = largeIcon});
}

}
