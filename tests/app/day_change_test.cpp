// The features that need an honest date, as the day turns over in a running game.
#include "core/network/network_time_provider.h"
#include "events/frozen_girls/dice_manager.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "support/rules_test.h"

namespace quorral {
namespace {

using events::frozen_girls::DiceManager;
using events::frozen_girls::FrozenGirlsEventWallet;
using events::frozen_girls::FrozenGirlsEventCurrencyType::Dice;
using platform::NetworkState;
using rewards::calendar::CalendarManager;
using rewards::photo_packs::PhotoPackManager;
using testing::ElementsAre;

class DayChangeTest : public RulesTest {
protected:
    DayChangeTest() {
        SetConfig("PhotoPacks", R"({"packs": [
            {"id": "weekend", "enabled": true, "startDay": "Friday", "duration": 3, "cards": [
                {"rewards": [{"rewardType": "Money", "amount": 1}]},
                {"rewards": [{"rewardType": "Money", "amount": 1}]}]}]})");
    }

    /// A new game on Friday a minute before midnight, on a device whose clock is `serverAhead`
    /// behind the server's: the weekend pack runs with a card turned, today's gift has been taken,
    /// and the dice have run out.
    void StartLateOnFriday(TimeSpan serverAhead) {
        StartOnFriday(DateTime(2027, 3, 5, 23, 59), serverAhead);
    }
    void StartOnFriday(DateTime at, TimeSpan serverAhead = {}) {
        host.Quit();
        host.data.Remove(SaveFile::Name);
        host.data.Remove(SaveFile::PreviousName);
        host.network.state = NetworkState::On;
        host.network.serverAhead = serverAhead;
        host.clock.Reset(at);
        RestartGame();
        Get<PhotoPackManager>().CompleteStep("weekend");
        Get<CalendarManager>().IncreaseIndex();
        Get<FrozenGirlsEventWallet>().SetCurrency(Dice, 0);
        RunStep();
    }

    /// Real time passes with no frame, as while the device sleeps.
    void SleepUntil(DateTime time) { host.clock.Pass(time - host.clock.LocalNow()); }

    static int PackStep() { return Get<PhotoPackManager>().GetStep("weekend"); }
    static bool GiftWaits() { return Get<CalendarManager>().IsRewardAvailable(); }
    static BigInt DiceHeld() { return Get<DiceManager>().CurrentDices(); }
    /// Those that are open a second after the calendar was asked for.
    std::vector<std::string> OpenCalendar() {
        Get<WindowsManager>().Open("RewardCalendarWindow");
        Run(1);
        return OpenWindows();
    }
};

TEST_F(DayChangeTest, MidnightWithTheNetworkOnGoesOnAsTheNextDayEvenWithTheClockALittleOff) {
    for (const double serverAhead : {0.0, -30.0, 30.0}) {
        SCOPED_TRACE(testing::Message() << "server ahead by " << serverAhead << " s");
        StartLateOnFriday(TimeSpan::FromSeconds(serverAhead));
        const EventCounter dateUpdates(Get<NetworkTimeProvider>().DateUpdatedEvent);
        host.network.requests.clear();

        Run(59);
        EXPECT_EQ(PackStep(), 1);
        EXPECT_FALSE(GiftWaits());
        EXPECT_EQ(DiceHeld(), 0);

        Run(2);
        EXPECT_EQ(DateTime::Today(), DateTime(2027, 3, 6));
        EXPECT_EQ(dateUpdates.count, 1);
        EXPECT_EQ(PackStep(), 1);
        EXPECT_TRUE(GiftWaits());
        EXPECT_EQ(DiceHeld(), DiceManager::TickAmount);

        // Past the server's midnight too, whichever came first.
        Run(60);
        EXPECT_EQ(dateUpdates.count, 1);
        EXPECT_EQ(PackStep(), 1);
        EXPECT_THAT(OpenCalendar(), ElementsAre("RewardCalendarWindow"));
        EXPECT_THAT(host.network.requests, testing::IsEmpty()) << "the dates never differed";
    }
}

TEST_F(DayChangeTest, AGameThatWakesOnTheNextDayKeepsItsPackWhileTheServerIsAsked) {
    // The device's date moves on while the clock that carries the network's stands still, as on a
    // device whose boot clock stops in its sleep: the server is asked before anything is dropped.
    const std::pair<const char*, std::function<void()>> wakings[] = {
        {"asleep", [&] { host.clock.PassWithBootClockStopped(TimeSpan::FromHours(7)); }},
        {"paused", [&] {
             GetEngine().SetPaused(true);
             host.clock.PassWithBootClockStopped(TimeSpan::FromHours(7));
             GetEngine().SetPaused(false);
         }}};
    for (const auto& [name, wake] : wakings) {
        SCOPED_TRACE(name);
        StartLateOnFriday({});
        host.network.requests.clear();
        wake();
        RunStep();
        EXPECT_EQ(PackStep(), 1);
        Run(1);
        EXPECT_EQ(host.network.requests.size(), 1u);
        EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
        EXPECT_EQ(PackStep(), 1);
        EXPECT_TRUE(GiftWaits());
    }
}

TEST_F(DayChangeTest, AClockPutADayForwardOrALaunchWithoutNetworkStillHoldsThemBack) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a day ahead of the server",
         [&] {
             host.clock.Set(TimeSpan::FromDays(1));
             Run(90);
         }},
        {"launched offline after midnight", [&] {
             host.network.state = NetworkState::Off;
             RestartGame(Minutes(30));
         }}};
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        StartLateOnFriday({});
        change();
        EXPECT_EQ(PackStep(), -1);
        EXPECT_FALSE(GiftWaits());
        EXPECT_EQ(DiceHeld(), 0);
        EXPECT_THAT(OpenCalendar(), ElementsAre("NoConnectionWindow"));
    }
}

TEST_F(DayChangeTest, TheCarriedTimeKeepsWithTheDeviceAcrossAZoneChangeOrASleep) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"daylight saving time ends", [&] { host.clock.ShiftZone(-Hours(1)); }},
        {"a time zone an hour east", [&] { host.clock.ShiftZone(Hours(1)); }},
        {"asleep for 20 minutes, then offline", [&] {
             host.clock.Pass(Minutes(20));
             host.network.state = NetworkState::Off;
         }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        StartOnFriday(DateTime(2027, 3, 5, 21, 30));
        host.network.requests.clear();
        change();
        RunStep();
        for (const DateTime edge : {DateTime(2027, 3, 5, 23), DateTime(2027, 3, 6)}) {
            SleepUntil(edge - TimeSpan::FromSeconds(10));
            Run(20);
            EXPECT_EQ(PackStep(), 1) << "past " << edge.ToString();
        }
        EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
        EXPECT_THAT(host.network.requests, testing::IsEmpty()) << "the dates never differed";
    }
}

TEST_F(DayChangeTest, ADifferenceThatComesAboutByItselfCostsNothingUntilTheServerHasSaidSo) {
    // A device clock a quarter of an hour slow: the server's midnight comes first, and the dates
    // differ with no change of the device's date.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        StartOnFriday(DateTime(2027, 3, 5, 23, 30), Minutes(15));
        host.network.state = online ? NetworkState::On : NetworkState::Off;
        host.network.requests.clear();
        Run(15 * 60 + 2);
        EXPECT_FALSE(Get<NetworkTimeProvider>().IsDateHonest());
        if (online) {
            EXPECT_EQ(host.network.requests.size(), 1u);
            EXPECT_EQ(PackStep(), -1) << "the server confirmed the difference";
            continue;
        }
        Run(5 * 60);
        EXPECT_EQ(PackStep(), 1);
        Run(10 * 60);
        EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
        EXPECT_EQ(PackStep(), 1);
    }
}

TEST_F(DayChangeTest, WhileTheDatesDifferTheNetworkIsLookedForAboutOnceASecond) {
    const auto asksIn = [&](double seconds) {
        host.device.reachabilityAsks = 0;
        Run(seconds);
        return host.device.reachabilityAsks;
    };
    StartLateOnFriday({});
    // The ad offers have their own look every fixed step.
    const int whileTheyAgree = asksIn(10);
    host.clock.Set(TimeSpan::FromDays(1));
    Run(2);
    ASSERT_FALSE(Get<NetworkTimeProvider>().IsDateHonest());
    EXPECT_LE(asksIn(10) - whileTheyAgree, 11);
}

}
}
