/*
 * Checks which reminders are left with the device when the player goes away, and for what time.
 * The fixture puts the controller into a game without screens; Leave makes it plan, and Find and
 * MinutesUntil read the result from the device's own list. Settings, missing currencies and
 * running timers are put in place before Leave, since the plan is made at that moment.
 */
#include "events/dates/room_event_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/reminders/quorral_notifications_controller.h"
#include "support/rules_test.h"

namespace quorral::rewards::reminders {
namespace {

class RemindersTest : public RulesTest {
protected:
    RemindersTest() { AddController(); }

    // A restart does not bring the controller back, so a test that restarts the game calls this
    // again. The step lets it start.
    void AddController() {
        CreatePersistent<QuorralNotificationsController>();
        RunStep();
    }
    void Leave() {
        // Coming back first cancels the earlier plan and makes the loss of focus a real change, so
        // Leave can be repeated and the counts do not add up.
        GetEngine().SetFocused(true);
        GetEngine().SetFocused(false);
    }
    std::size_t Count() const { return host.reminders.Scheduled().size(); }

    /// Null when it is not scheduled.
    const Notification* Find(const std::string& name) {
        // The device knows a reminder by number only; the saved map leads from its name to that
        // number.
        const auto ids =
            Get<DataSaver>().GetData<std::map<std::string, int>>("AndroidNotifications");
        const auto id = ids.find("girls_quorral_" + name);
        for (const auto& entry : host.reminders.Scheduled()) {
            if (id != ids.end() && entry.id == id->second) return &entry;
        }
        return nullptr;
    }
    double MinutesUntil(const std::string& name) {
        const auto* reminder = Find(name);
        // Rounding hides the short time that steps take, and -1 stands for a reminder that is not
        // scheduled.
        return reminder ? std::round((reminder->fireTime - DateTime::Now()).TotalMinutes()) : -1;
    }
};

TEST_F(RemindersTest, APlayerWhoLacksNothingIsOnlyAskedBack) {
    host.clock.Pass(DateTime::Today() + Minutes(18 * 60 + 44) - host.clock.LocalNow());
    Leave();
    EXPECT_EQ(Count(), 21u);
    EXPECT_EQ(MinutesUntil("evening_notification_0"), 1);
    EXPECT_EQ(MinutesUntil("comeback_notification"), 48 * 60);
    ASSERT_EQ(MinutesUntil("motivation_notification_9"), 130 * 60);
    // Reminders are numbered from 0 and their texts from 1, so number 9 carries text 10.
    EXPECT_EQ(Find("motivation_notification_9")->text, Localization::Localize("Push/ComeBack_10"));
    for (const auto& entry : host.reminders.Scheduled()) {
        EXPECT_FALSE(entry.title.starts_with("Push/") || entry.text.starts_with("Push/"));
        EXPECT_EQ(entry.channelId, "quindle");
    }

    // Now it is 18:45 itself, which counts as past, so the first evening reminder moves to the
    // next day.
    host.clock.Pass(Minutes(1));
    Leave();
    EXPECT_EQ(MinutesUntil("evening_notification_0"), 24 * 60);
}

TEST_F(RemindersTest, WhatIsMissingIsAnnouncedForWhenItIsBack) {
    SetAmount(CurrencyType::Energy, 12);
    SetAmount(CurrencyType::Roses, 2);
    Get<daily_bonus::DailyBonusManager>().MakeAttempt();
    Get<events::dates::RoomEventManager>().ActivateResetTimer(2);
    Pass(Minutes(56));
    Leave();

    // The 21 of a player who lacks nothing, ten each for energy, roses and dates, and one for the
    // wheel.
    EXPECT_EQ(Count(), 52u);
    // With the 56 minutes already gone this makes 180, three hours from the start. The series then
    // goes on daily, so number 9 comes nine days later.
    EXPECT_EQ(MinutesUntil("energy_restored_notification_0"), 4 + 2 * 60);
    EXPECT_EQ(MinutesUntil("energy_restored_notification_9"), 4 + 2 * 60 + 9 * 24 * 60);
    EXPECT_EQ(MinutesUntil("roses_restored_notification_0"), 4 + 15 * 60);
    EXPECT_EQ(MinutesUntil("daily_bonus_free_spin_restore_notification"), 4 + 23 * 60);
    EXPECT_EQ(MinutesUntil("dates_notification_0"), 4 + 10 * 60);

    Get<DataSaver>().PutData("GeneralNotifications", false);
    Leave();
    // The first setting removes 32 of the 52, and the second the 20 that remain.
    EXPECT_EQ(Count(), 20u);
    Get<DataSaver>().PutData("DatesNotifications", false);
    Leave();
    EXPECT_EQ(Count(), 0u);
}

TEST_F(RemindersTest, TheyAreCancelledOneByOneOrAllByARelaunch) {
    Leave();
    RestartGame();
    Get<NotificationsManager>().UnregisterNotification("girls_quorral_comeback_notification");
    Get<NotificationsManager>().UnregisterNotification("unknown");
    EXPECT_EQ(Count(), 20u);
    AddController();
    EXPECT_EQ(Count(), 0u);
}

}
}
