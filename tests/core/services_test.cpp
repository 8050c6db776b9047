/*
 * Runs the game's services on a simulated device, `host`, whose clock, network, storage, sound and
 * analytics the tests set up and then inspect. Managers live in one registry that a relaunch
 * empties, so references from Get must be fetched again after a restart. Anything that startup has
 * to see, such as a stored setting, goes in before StartGame. Simulated time moves on through Run,
 * RunFrames or Advance.
 */
#include "core/analytics/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/energy/energy_manager.h"
#include "core/network/connection_manager.h"
#include "core/network/network_time_provider.h"
#include "core/registry/persistent.h"
#include "core/shop/iap_watcher.h"
#include "support/game_test.h"

namespace quorral {
namespace {

using platform::NetworkState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using RegistryTest = EngineTest;

// Lookup goes by exact type, so a QuorralWallet is not found as Wallet<CurrencyType>. A reference
// remembers its first successful lookup, not a failed one; Relaunch must clear it too, or it would
// still point to a wallet that is gone.
TEST_F(RegistryTest, AReferenceKeepsTheFirstServiceOfExactlyItsType) {
    const ManagerReference<QuorralWallet> reference;
    EXPECT_THROW(reference.Value(), std::out_of_range);
    auto& first = ManagersHolder::AddManager(std::make_unique<QuorralWallet>());
    EXPECT_EQ(&reference.Value(), &first);
    auto& second = ManagersHolder::AddManager(std::make_unique<QuorralWallet>());
    EXPECT_EQ(&reference.Value(), &first);
    EXPECT_EQ(&ManagersHolder::GetManager<QuorralWallet>(), &second);
    EXPECT_FALSE(ManagersHolder::FindManager<Wallet<CurrencyType>>());
    Relaunch();
    EXPECT_THROW(reference.Value(), std::out_of_range);
}

using EnergyTest = GameTest;

// Five energy come at the due time and every 60 minutes after it, up to 25. In the first case
// grants fell 135, 75 and 15 minutes ago: 5 + 15 = 20, with 45 minutes to the next. An amount
// already above the cap, 40, is left as it is.
TEST_F(EnergyTest, CatchesUpOnTheTimeAway) {
    struct Case {
        int held;
        double minutesOverdue;
        int energy;
        std::optional<double> minutesLeft = {};
    };
    for (const Case& test :
         {Case{5, 135, 20, 45}, Case{10, 135, 25}, Case{3, 10, 8, 50}, Case{12, 4320, 25},
          Case{40, 4320, 40}, Case{0, 0, 5, 60}, Case{0, -90, 0, 90}, Case{0, 1e9, 25}}) {
        Relaunch();
        ManagersHolder::AddManager(std::make_unique<QuorralWallet>());
        SetAmount(CurrencyType::Energy, test.held);
        auto& manager = CreatePersistent<EnergyManager>();
        const DateTime due = DateTime::Now().AddMinutes(-test.minutesOverdue);
        // The wallet must hold its amount by now, as the missed energy is added within this call.
        manager.Initialize(EnergyManager::EnergyContainer{{due}});
        EXPECT_EQ(manager.CurrentEnergy(), test.energy) << test.held;
        if (test.minutesLeft) EXPECT_EQ(manager.TimeLeft().TotalMinutes(), test.minutesLeft);
    }
}

// From the first spending at minute 0, grants fall at minutes 60 and 120; the second spending at
// minute 50 does not move them. Minute 59 still shows 12, minute 80 shows 17 and minute 121 shows
// 22. The last three hours would add 15, but the cap holds at 25.
TEST_F(EnergyTest, TheCountdownStartsWithTheFirstSpendingAndStaysOnItsGrid) {
    StartGame();
    Advance(TimeSpan::FromHours(5));
    SetAmount(CurrencyType::Energy, 24);
    Advance(TimeSpan::FromMinutes(50));
    SetAmount(CurrencyType::Energy, 12);
    Advance(TimeSpan::FromMinutes(9));
    EXPECT_EQ(Amount(CurrencyType::Energy), 12);
    Advance(TimeSpan::FromMinutes(21));
    EXPECT_EQ(Amount(CurrencyType::Energy), 17);
    RestartGame(TimeSpan::FromMinutes(41));
    EXPECT_EQ(Amount(CurrencyType::Energy), 22);
    Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(Amount(CurrencyType::Energy), 25);
}

TEST_F(EnergyTest, ADueTimeBeforeAnyClockStartsTheCountdownFreshAndKeepsTheSave) {
    StartGame();
    // At the cap the countdown rests, so a due time that is kept stays as it was.
    SetAmount(CurrencyType::Energy, EnergyManager::MaxEnergy);
    for (const DateTime due :
         {DateTime::MinValue(), DateTime(1969, 12, 31, 23, 59, 59), DateTime::UnixEpoch()}) {
        // The first two due times are refused and leave this entry; if it stayed, the accepted
        // epoch would look refused too.
        host.data.Remove("data.damaged");
        KillAndRestartWith<EnergyManager::EnergyContainer>(
            [&](auto& energy) { energy.countDown = due; });
        const bool refused = due < DateTime::UnixEpoch();
        const TimeSpan left = Get<EnergyManager>().TimeLeft();
        EXPECT_EQ(left > TimeSpan::FromMinutes(59), refused) << due.ToString();
        EXPECT_EQ(host.data.Read("data.damaged").has_value(), refused) << due.ToString();
    }
}

using NetworkTimeTest = GameTest;

TEST_F(NetworkTimeTest, AReturnAsksOnceAndOnlyWhenTheDateIsInDoubt) {
    // Leaves the game and returns to it. Focus and pause are signalled separately, yet one return
    // may cause one request at most.
    const auto requestsOfAReturn = [&] {
        host.network.requests.clear();
        for (const bool back : {false, true}) {
            GetEngine().SetFocused(back);
            GetEngine().SetPaused(!back);
        }
        RunFrames(2);
        return host.network.requests.size();
    };
    host.network.state = NetworkState::Off;
    StartGame();
    EXPECT_FALSE(Get<NetworkTimeProvider>().CurrentDate());
    host.network.state = NetworkState::On;
    EXPECT_EQ(requestsOfAReturn(), 1u);
    EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
    EXPECT_EQ(requestsOfAReturn(), 0u);
    // Set shifts the clock by the given span. A request made in the next frames is not counted,
    // because the lambda clears the list.
    host.clock.Set(TimeSpan::FromDays(1));
    RunFrames(2);
    EXPECT_EQ(requestsOfAReturn(), 1u);
}

// The first request goes out at once and the next 60 seconds later, so the first 59 seconds hold
// one and the 2 after them another. A returning network is used without waiting out the minute.
// When the clock is right again, no request is needed to find the date honest.
TEST_F(NetworkTimeTest, WhileTheDatesDifferTheServerIsAskedAgainAtOnceAndThenEveryMinute) {
    StartGame();
    const auto requestsAfter = [&](double seconds) {
        host.network.requests.clear();
        Run(seconds);
        return host.network.requests.size();
    };
    EXPECT_EQ(requestsAfter(600), 0u) << "the dates agree";

    host.clock.Set(TimeSpan::FromDays(1));
    EXPECT_EQ(requestsAfter(59), 1u) << "the device's date has changed";
    EXPECT_EQ(requestsAfter(2), 1u);
    EXPECT_FALSE(Get<NetworkTimeProvider>().IsDateHonest());

    host.network.state = NetworkState::Off;
    EXPECT_EQ(requestsAfter(120), 0u);
    host.network.state = NetworkState::On;
    EXPECT_EQ(requestsAfter(1), 1u) << "the network is back";
    EXPECT_EQ(requestsAfter(60), 1u);
    EXPECT_FALSE(Get<NetworkTimeProvider>().IsDateHonest());

    host.clock.Set(-TimeSpan::FromDays(1));
    EXPECT_EQ(requestsAfter(600), 0u) << "the clock is right again";
    EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
}

TEST_F(NetworkTimeTest, OfflineTheDebugSwitchStillGivesADateAndThePlayerCanBeTold) {
    host.network.state = NetworkState::Off;
    GetStoredSettings().SetInt("DebugTime", 1);
    StartGame();
    EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());

    Template::Define("Prefabs/UI/Windows/NoConnectionWindow", "<Node><UIWindow/></Node>");
    // Silence is tested first, because the window from the second turn would still be open.
    for (const bool tell : {false, true}) {
        EXPECT_FALSE(Get<ConnectionManager>().CheckConnection(tell));
        Run(0.1);
        EXPECT_EQ(Get<WindowsManager>().IsWindowOpened("NoConnectionWindow"), tell);
    }
}

using AudioTest = GameTest;

// The restart shows that muting is stored. Muted music is held paused and can go on later, even
// Unpause does not override the mute, while a muted sound is refused outright.
TEST_F(AudioTest, MutingPausesLoopsRefusesOneShotsAndIsRemembered) {
    StartGame();
    Get<AudioManager>().Mute(AudioType::Music, true);
    Get<AudioManager>().Mute(AudioType::Sound, true);
    RestartGame();
    auto& audio = Get<AudioManager>();
    EXPECT_FALSE(audio.Play(AudioClip::Get("button")));

    Node& music = Build(R"(<Node><BackgroundMusicController backgroundClip="main_theme"/></Node>)");
    audio.Unpause(AudioType::Music);
    EXPECT_FALSE(host.sound.IsAudible("main_theme"));
    audio.Mute(AudioType::Music, false);
    EXPECT_TRUE(host.sound.IsAudible("main_theme"));
    music.SetActive(false);
    RunFrames();
    EXPECT_THAT(host.sound.voices, IsEmpty());
    EXPECT_EQ(audio.GetNode().ChildCount(), 0);
}

// The toggle starts on, so its first tap plays toggle_off. Players are child nodes of the manager
// and must be gone once their clips have ended.
TEST_F(AudioTest, ControlsSoundWithTheDefaultClipsAndTheirPlayersEnd) {
    StartGame();
    Tap(Build(R"(<Node size="200 200"><Button/><AudioButton/></Node>)"));
    const Node& toggle = Build(R"(<Node size="200 200"><Toggle/><AudioToggle/></Node>)");
    Tap(toggle);
    Tap(toggle);
    EXPECT_THAT(host.sound.played, ElementsAre("button", "toggle_off", "toggle_on"));
    Run(2);
    EXPECT_EQ(Get<AudioManager>().GetNode().ChildCount(), 0);
}

using ShopGrantTest = GameTest;

// Energy starts at 25 and 2.9 is cut to 2, giving 27; the case of a subtype does not matter. The
// data 50*4 brings Key to 200. The Item payout adds nothing, hence two events for three payouts.
TEST_F(ShopGrantTest, PaysEachCurrencyAndStopsAtABadPayout) {
    SetConfig("productCatalog", R"({"products": [{"id": "mix", "payouts": [
        {"type": "Currency", "subtype": "ENERGY", "quantity": 2.9},
        {"type": "Item", "subtype": "Money", "quantity": 9},
        {"type": "Currency", "subtype": "Key", "quantity": 1, "data": "50*4"}]}]})");
    StartGame();
    const Object owner;
    int grants = 0;
    Get<IapWatcher>().PurchaseCompletedEvent.Listen(&owner, [&] { ++grants; });
    Tap(Build(R"(<Node size="200 200"><Button/><IapButton productId="mix"/></Node>)"));
    EXPECT_EQ(Amount(CurrencyType::Energy), 27);
    EXPECT_EQ(Amount(CurrencyType::Key), 200);
    EXPECT_THAT(TakeEventNames(), ElementsAre("product_movement", "product_movement"));

    const ShopProduct bad{
        "bad", {{PayoutKind::Currency, "key", 1, ""}, {PayoutKind::Currency, "gold", 1, ""}}};
    // Payouts go in order and are not taken back: Key is already 201 when gold throws. The
    // completion event comes after the payouts, so it is not raised.
    EXPECT_THROW(Get<IapWatcher>().OnPurchaseCompleted(bad), std::invalid_argument);
    EXPECT_EQ(Amount(CurrencyType::Key), 201);
    EXPECT_EQ(grants, 1);
}

class AnalyticsTest : public GameTest {
protected:
    // The platform is set before the restart so that startup sees it, and calls are cleared
    // afterwards so that startup's own do not count. The two entries supply id_1, level_1, id_2
    // and level_2, and progress is the sum of the levels, 2 + 1 = 3.
    AnalyticsManager& StartOnAPhone() {
        host.settings.platform = PlatformKind::Ios;
        RestartGame();
        host.analytics.calls.clear();
        auto& analytics = Get<AnalyticsManager>();
        analytics.SetLocationSource([] {
            return std::vector<AnalyticsManager::GirlProgress>{{12, 2}, {14, 1}};
        });
        return analytics;
    }
};

// Four services are listed but three calls come out. The first turns values into text, the second
// keeps numbers as numbers, and the third joins everything into one name.
TEST_F(AnalyticsTest, EachListedServiceGetsTheEventInItsOwnForm) {
    using enum AnalyticsType;
    StartOnAPhone().SendCustomEvent("won", {{"fast", true}},
                                    {GameAnalytics, DevToDev, Firebase, AppsFlyer});
    EXPECT_THAT(
        host.analytics.calls,
        ElementsAre(HasSubstr(R"("fast":"true","id_1":"12")"),
                    HasSubstr(R"({"id_1":12,"level_1":2,)"),
                    HasSubstr("won_fast_true_id_1_12_level_1_2_id_2_14_level_2_1_progress_3")));
    EXPECT_TRUE(WasLogged("Wrong parameter value type!"));
}

TEST_F(AnalyticsTest, AServiceThatIsNotReadyDropsEventsAlone) {
    host.clients.firebase.status = FirebaseClient::Status::UnavailableOther;
    StartOnAPhone().SendCustomEvent("won", {}, {AnalyticsType::Firebase, AnalyticsType::Facebook});
    EXPECT_THAT(host.analytics.calls, ElementsAre(StartsWith("facebook")));
    EXPECT_TRUE(TakeError("Could not resolve all Firebase dependencies: UnavailableOther"));
}

using TutorialTest = GameTest;

TEST_F(TutorialTest, ThoseWithinTheMainTutorialStartOverWithIt) {
    using namespace tutorial;
    // Wipes the settings first, so the calls are independent. The result follows the order of
    // AllIds, not that of the argument.
    const auto completedWith = [](std::vector<const char*> stored) {
        GetStoredSettings().DeleteAll();
        for (const char* id : stored) StoreTutorialCompleted(id);
        const TutorialManager manager;
        std::vector<const char*> completed;
        for (const char* id : AllIds) {
            if (manager.IsCompleted(id)) completed.push_back(id);
        }
        return completed;
    };
    using testing::StrEq;
    // SlotMachine decides. With it stored, Dialog counts as completed even when it is not stored;
    // without it Start, Raid and Dialog are dropped, and Calendar stays.
    EXPECT_THAT(completedWith({Start, Raid, Dialog, Calendar}), ElementsAre(StrEq(Calendar)));
    EXPECT_THAT(completedWith({Start, SlotMachine}),
                ElementsAre(StrEq(Start), StrEq(SlotMachine), StrEq(Dialog)));
    EXPECT_THAT(completedWith({Start, SlotMachine, Raid}), testing::Contains(StrEq(Raid)));
}

TEST_F(TutorialTest, WalksItsStepsAndStoresItsCompletionBeforeAnnouncingIt) {
    StartGame({.tutorialsComplete = false});
    TutorialContainer& wheel = *Get<TutorialManager>().GetTutorial(tutorial::DailyBonus);
    EXPECT_TRUE(wheel.MoveNext());
    EXPECT_TRUE(wheel.IsStepCompleted("spin_wheel") && wheel.IsStepActive("take_reward"));
    wheel.Reset();
    EXPECT_FALSE(wheel.IsStepCompleted("spin_wheel") || wheel.IsStepTriggered("take_reward"));
    wheel.MoveNext();
    TakeEventNames();

    bool wasStored = false;
    wheel.TutorialCompletedEvent.Listen(&wheel, [&] {
        // Reads the host's data afresh, so the completion has to be written before the event is
        // raised.
        wasStored = StoredSettings(host.data).GetInt("daily_bonus_tutorial_completed") == 1;
    });
    // The first of these calls finishes the tutorial; the second must announce nothing, or the
    // list of events below would be longer.
    EXPECT_FALSE(wheel.MoveNext());
    EXPECT_FALSE(wheel.MoveNext());
    EXPECT_TRUE(wasStored);
    EXPECT_FALSE(wheel.IsStepTriggered("take_reward"));
    EXPECT_THAT(TakeEventNames(),
                ElementsAre("tutorial_daily_bonus_tutorial_step_ended",
                            "tutorial_daily_bonus_tutorial_finished", "tutorial"));
}

}
}
