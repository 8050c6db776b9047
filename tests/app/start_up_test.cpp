/*
 * Takes the game from launch to the main scene, through relaunches and failed starts, and checks
 * what reaches the disk and what is read back from it. ShowPrivacyWindow and Accept go through the
 * privacy gate step by step, while StartGame and RestartGame are used where the gate does not
 * matter. The data in host outlives a relaunch, which is how one run hands its state to the next.
 * Relaunch itself can write the state of the run it ends, so a test that damages or removes files
 * does so after Relaunch and before the next start.
 */
#include "app/data_save_watcher.h"
#include "core/debug/debug_options.h"
#include "core/save/data_saver.h"
#include "core/save/save_file.h"
#include "core/windows/window.h"
#include "locations/progress/location_controller.h"
#include "support/game_test.h"

namespace quorral {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Hands the test the callback that the start-up gives the privacy window.
class ConsentWindow : public UIWindow {
public:
    // The callback is the first window argument, index 0; it is kept so that a test can accept
    // without a button to press.
    void Open(IWindowsManager& manager, const WindowArgs& args) override {
        UIWindow::Open(manager, args);
        args.Read(0, accept);
    }

    Action accept;
};

class StartUpTest : public GameTest {
protected:
    // The component and the template have to be in place before the start, which opens the window
    // from this prefab path.
    void ShowPrivacyWindow() {
        RegisterComponents<ConsentWindow>();
        Template::Define("Prefabs/UI/Windows/PrivacyPolicyWindow", "<Node><ConsentWindow/></Node>");
        UseEmptyMainScene();
        app::StartGame();
        Run(2);
    }

    // Calls the callback directly, so it can be repeated while the window is still found. The cast
    // to a reference throws if the window lacks the ConsentWindow component.
    void Accept() {
        dynamic_cast<ConsentWindow&>(*Get<WindowsManager>().FindWindow("PrivacyPolicyWindow"))
            .accept();
    }

    template <class T>
    T OnDisk() {
        // Decodes the file anew on each call, so the result is what was last written and not the
        // live object. It throws if there is no file or no such container.
        for (const auto& object : DecodeSave(host.data.Read("data").value()).containers) {
            if (object.Is<T>()) return object.As<T>();
        }
        throw std::runtime_error("It is not in the save");
    }
};

TEST_F(StartUpTest, WaitsAtThePrivacyGateAndStartsOnce) {
    ShowPrivacyWindow();
    EXPECT_THAT(OpenWindows(), ElementsAre("PrivacyPolicyWindow"));
    // No wallet exists yet: the managers wait for consent.
    EXPECT_FALSE(ManagersHolder::FindManager<QuorralWallet>());
    EXPECT_EQ(host.device.targetFrameRate, 60);

    Accept();
    // A second acceptance must not start the game again, hence one main scene and one request
    // below.
    Accept();
    RunUntilMainScene();
    EXPECT_THAT(Scenes().LoadedNames(), ElementsAre("MainTest"));
    EXPECT_EQ(host.network.requests.size(), 1u);
    EXPECT_EQ(Amount(CurrencyType::Money), 410000);
    EXPECT_THAT(host.analytics.calls, IsEmpty());
}

TEST_F(StartUpTest, SavedStateIsUsedOnlyOnceTheMainTutorialIsCompleted) {
    const auto play = [&] {
        SetAmount(CurrencyType::Money, 7);
        Get<DataSaver>().PutData("Counter", 3);
    };
    // With the slot machine's tutorial still open the main tutorial is incomplete, so the first
    // restart drops the 7 and the counter. After both are completed, the same values are kept.
    StoreTutorialCompleted(tutorial::Start);
    StartGame({.tutorialsComplete = false});
    play();
    RestartGame();
    EXPECT_EQ(Amount(CurrencyType::Money), 410000);
    EXPECT_EQ(Get<DataSaver>().GetData("Counter", 0), 0);

    play();
    Get<TutorialManager>().GetTutorial(tutorial::Start)->ForceComplete();
    Get<TutorialManager>().GetTutorial(tutorial::SlotMachine)->ForceComplete();
    RestartGame();
    EXPECT_EQ(Amount(CurrencyType::Money), 7);
    EXPECT_EQ(Get<DataSaver>().GetData("Counter", 0), 3);
}

TEST_F(StartUpTest, AFailureIsShownAndLeavesTheSaveUntouched) {
    StartGame();
    Relaunch();
    const auto saved = host.data.Read("data");
    // Read after the save watcher has been made.
    SetConfig("FrozenGirls", "{");
    RestartGame();
    Run(6);

    EXPECT_TRUE(TakeError("FrozenGirls"));
    const Node& failure = *Scenes().Find("Loading")->Find("failure");
    EXPECT_TRUE(failure.IsActive());
    EXPECT_THAT(failure.Require<Label>().Text(), HasSubstr("FrozenGirls"));
    // Pausing and relaunching both normally write the save. After a failed start they must not, or
    // a partly loaded state would replace the player's progress.
    GetEngine().SetPaused(true);
    Relaunch();
    EXPECT_EQ(host.data.Read("data"), saved);
}

TEST_F(StartUpTest, ABrokenPrivacyWindowOrMainSceneIsAFailureToo) {
    Template::Define("Prefabs/UI/Windows/PrivacyPolicyWindow", "<Broken/>");
    app::StartGame();
    Run(1);
    EXPECT_TRUE(TakeError("The privacy window did not open"));

    Relaunch();
    // Marks the policy as accepted, so this start passes the gate and gets as far as the broken
    // main scene.
    GetStoredSettings().SetInt(app::GameInitializer::PrivacyPolicyKeyAcceptedKey, 1);
    Template::Define("Scenes/MainTest", "<Broken/>");
    app::StartGame();
    Run(6);
    Relaunch();
    EXPECT_TRUE(TakeError("The main scene did not load"));
    EXPECT_TRUE(TakeError("expected a Node"));
    EXPECT_FALSE(host.data.Exists("data"));
}

TEST_F(StartUpTest, ADamagedSaveFallsBackOnThePreviousOne) {
    StartGame();
    SetAmount(CurrencyType::Money, 7);
    Run(0.1);
    Relaunch();
    // Damages the current save alone, so the 7 has to come from the previous one.
    host.data.Write("data", "junk");
    RestartGame();
    EXPECT_TRUE(IsInMainScene());
    EXPECT_EQ(Amount(CurrencyType::Money), 7);
}

TEST_F(StartUpTest, LostSettingsKeepASaveThatShowsTheOpeningTutorialsDone) {
    const auto moneyAfterDamagingTheSettings = [&](bool previousToo) {
        SetAmount(CurrencyType::Money, 7);
        Relaunch();
        // JSON cut off in the middle, which cannot be parsed. With previousToo the older copy goes
        // as well, and the completions can then be recovered only from the save.
        host.data.Write(StoredSettings::FileName, "{\"PrivacyPolicyAcc");
        if (previousToo) host.data.Remove(StoredSettings::PreviousName);
        RestartGame();
        return Amount(CurrencyType::Money);
    };
    const auto moneyAfterLosingTheSettings = [&] { return moneyAfterDamagingTheSettings(true); };
    const auto withoutTheirCopy = [] {
        Get<DataSaver>().RemoveData(TutorialManager::SavedCompletionsKey);
    };

    StartGame({.tutorialsComplete = false});
    Get<TutorialManager>().GetTutorial(tutorial::Start)->ForceComplete();
    Get<TutorialManager>().GetTutorial(tutorial::SlotMachine)->ForceComplete();
    // The previous settings were saved before the slot machine's tutorial was completed.
    EXPECT_EQ(moneyAfterDamagingTheSettings(false), 7);
    EXPECT_TRUE(Get<TutorialManager>().MainTutorialCompleted());
    EXPECT_EQ(moneyAfterLosingTheSettings(), 7);
    EXPECT_TRUE(Get<TutorialManager>().MainTutorialCompleted());
    EXPECT_FALSE(Get<TutorialManager>().IsCompleted(tutorial::Dates));

    // A save of an earlier version holds no copy of the completions.
    withoutTheirCopy();
    // With the copy gone, having reached the second location is what shows that the opening
    // tutorials were done.
    Get<locations::LocationController>().SwitchLocation(2);
    EXPECT_EQ(moneyAfterLosingTheSettings(), 7);
    EXPECT_EQ(Get<locations::LocationController>().CurrentLocationId(), 2);

    Relaunch();
    // Both saves go, so the next game starts at the first location. Without the copy nothing in
    // its save then proves the tutorials done, and the money falls back to 410000.
    host.data.Remove(SaveFile::Name);
    host.data.Remove(SaveFile::PreviousName);
    StartGame();
    withoutTheirCopy();
    EXPECT_EQ(moneyAfterLosingTheSettings(), 410000);
    EXPECT_FALSE(Get<TutorialManager>().MainTutorialCompleted());
}

TEST_F(StartUpTest, SavesOnWalletChangesPeriodicallyAndBeforePauseOrQuitReturns) {
    const auto counter = [&] { return OnDisk<DataSaver>().GetData("Counter", 0); };
    StartGame();
    SetAmount(CurrencyType::Key, 4);
    RunFrames(2);
    EXPECT_EQ(OnDisk<QuorralWallet>().GetCurrency(CurrencyType::Key), 4);

    Get<DataSaver>().PutData("Counter", 1);
    // A change in DataSaver does not trigger a save as the wallet's does. It waits for the
    // periodic one: after 3 seconds the disk still has 0, after 3 + 2 = 5 it has 1.
    Run(3);
    EXPECT_EQ(counter(), 0);
    Run(2);
    EXPECT_EQ(counter(), 1);

    Get<DataSaver>().PutData("Counter", 2);
    // No frame runs between the pause and the check, so the write has to be finished when the call
    // returns.
    GetEngine().SetPaused(true);
    EXPECT_EQ(counter(), 2);
    Get<DataSaver>().PutData("Counter", 3);
    Relaunch();
    EXPECT_EQ(counter(), 3);
}

TEST_F(StartUpTest, TheComebackIsReportedOnceAndOnlyOnTheNextCalendarDay) {
    // With this shift the moments 26 hours apart below are two dates apart on the clock as set,
    // but one apart when UTC and local time are swapped, so mixing them up would give a false
    // report.
    host.clock.ShiftZone(TimeSpan::FromHours(-8));
    host.clock.Reset(DateTime(2027, 3, 5, 23));
    ShowPrivacyWindow();
    Accept();
    RunUntilMainScene();
    const auto reportsAfter = [&](double hours) {
        RestartGame(TimeSpan::FromHours(hours));
        return std::ranges::count(TakeEventNames(), "second_day_comeback");
    };
    EXPECT_EQ(reportsAfter(0), 0);
    // 26 hours after 23:00 on 5 March is 01:00 on 7 March, which skips the next calendar day.
    EXPECT_EQ(reportsAfter(26), 0);
    // The player puts the clock back to the day after the first.
    host.clock.Set(-TimeSpan::FromHours(24));
    EXPECT_EQ(reportsAfter(0), 1);
    EXPECT_EQ(reportsAfter(1), 0);
}

TEST_F(StartUpTest, APhoneAttachesTheAnalyticsServices) {
    // Set before the start, during which the services are attached; in the privacy gate test,
    // which leaves the platform alone, the same list stays empty.
    host.settings.platform = PlatformKind::Android;
    RestartGame();
    EXPECT_THAT(host.analytics.calls, Contains(HasSubstr("4817703946")));
    EXPECT_THAT(host.analytics.calls, Contains(HasSubstr("game_start")));
}

TEST_F(StartUpTest, TheDebugPageOpensOnlyWhenAskedForAndSetsACurrency) {
    StartGame();
    app::ToggleDebugPage();
    Run(0.1);
    EXPECT_THAT(OpenWindows(), IsEmpty());

    host.settings.debug = true;
    RestartGame();
    app::ToggleDebugPage();
    Run(0.5);
    const auto tap = [&](const char* name) { Tap(*Scenes().Kept().Find(name)); };
    tap("nextCurrency");
    tap("nextCurrency");
    tap("setCurrency");
    EXPECT_EQ(Amount(CurrencyType::Energy), 25);
    tap("amount");
    GetEngine().TypeText("10^3");
    tap("setCurrency");
    EXPECT_EQ(Amount(CurrencyType::Energy), 1000);

    // A long formula is read whole; one beyond what the evaluator takes changes nothing and says
    // so.
    std::string sum = "1";
    // 1 and forty times +1 make 41, which the leading + adds to the 1000.
    for (int i = 0; i < 40; ++i) sum += "+1";
    tap("amount");
    GetEngine().TypeText("+" + sum);
    tap("setCurrency");
    EXPECT_EQ(Amount(CurrencyType::Energy), 1000 + 41);
    std::string tooLong = "1";
    for (int i = 0; i < 200'000; ++i) tooLong += "+1";
    tap("amount");
    GetEngine().TypeText("+" + tooLong);
    tap("setCurrency");
    // Still 1041: the formula is refused as a whole, not read up to some limit.
    EXPECT_EQ(Amount(CurrencyType::Energy), 1000 + 41);
    EXPECT_THAT(Scenes().Kept().Find("result")->GetInChildren<Label>()->Text(),
                HasSubstr("expression"));

    tap("resetSave");
    EXPECT_TRUE(host.device.quitRequested);
    RestartGame();
    EXPECT_EQ(Amount(CurrencyType::Energy), 25);
    // The tutorials count as done after the reset because of the debug options; once those are
    // cleared, the next start finds them unfinished.
    EXPECT_TRUE(Get<TutorialManager>().MainTutorialCompleted());
    DebugOptions::ClearAll();
    RestartGame();
    EXPECT_FALSE(Get<TutorialManager>().MainTutorialCompleted());
}

}
}
