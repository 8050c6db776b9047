/*
 * Runs the game on a simulated host and checks how ads are shown, retried and paid for. The tests
 * set the ad or network state on the host, let game time pass, and then read what the host
 * recorded or what the wallet gained. The host outlives RestartGame, so ad counts carry over a
 * restart, while the interstitial schedule has to be built again.
 */
#include "core/ads/ads_manager.h"
#include "core/ads/ads_reward_manager.h"
#include "core/ads/interstitial_ads_manager.h"
#include "core/ads/video_reward_manager.h"
#include "core/audio/audio_manager.h"
#include "core/shop/iap_watcher.h"
#include "engine/time/game_time.h"
#include "support/game_test.h"

namespace quorral {
namespace {

using platform::AdState;
using testing::ElementsAre;

class AdsTest : public GameTest {
protected:
    AdComponent& Rewarded() { return *Get<AdsManager>().GetComponent(AdType::Rewarded); }

    InterstitialAdsManager& AddSchedule() {
        Template::Define("Prefabs/UI/Windows/NoAdsWindow", "<Node><UIWindow/></Node>");
        return Build("<Node><InterstitialAdsManager/></Node>").Require<InterstitialAdsManager>();
    }

    /// In game time, a second to a frame.
    auto InterstitialsAfter(int seconds) {
        // The result counts from the start of the test, not over these seconds alone, so an
        // unchanged number means that no new ad came.
        Time().scale = 60;
        RunFrames(seconds);
        Time().scale = 1;
        return std::ranges::count(host.ads.shown, AdKind::Interstitial);
    }

    int WatchForCoins() {
        const BigInt before = Amount(CurrencyType::Money);
        Get<AdsCoinsManager>().OnVideoWatched();
        return (Amount(CurrencyType::Money) - before).ToInt();
    }
};

TEST_F(AdsTest, EveryEndOfARewardedAdIsToldOnceAndResumesTheMusic) {
    StartGame();
    Get<AudioManager>().Play(AudioClip::Get("main_theme"), AudioType::Music, true);
    const Object owner;
    std::vector<std::string> told;
    Rewarded().AdShownEvent.Listen(&owner, [&] { told.push_back("shown"); });
    Rewarded().AdSkippedEvent.Listen(&owner, [&] { told.push_back("skipped"); });
    Rewarded().AdFailedEvent.Listen(&owner, [&] { told.push_back("failed"); });

    // Empty shows no ad, so the music plays on and no listener is told; the other three states
    // silence it until the end is reported within 0.2 seconds.
    for (const AdState state : {AdState::Ready, AdState::Skip, AdState::Fail, AdState::Empty}) {
        host.ads.SetState(state);
        Rewarded().ShowAd();
        EXPECT_EQ(host.sound.IsAudible("main_theme"), state == AdState::Empty);
        Run(0.2);
        EXPECT_TRUE(host.sound.IsAudible("main_theme"));
    }
    EXPECT_THAT(told, ElementsAre("shown", "skipped", "failed"));
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_impression"));
}

TEST_F(AdsTest, FailedLoadsWaitLongerUpToAMinuteAndAGoodOneStartsOver) {
    StartGame();
    const auto secondsToNextLoad = [&] {
        const double start = Time().now;
        // Old loads are cleared so that the loop waits for a new one; the cap of 100 seconds lies
        // above the longest expected delay and keeps a lost retry from hanging the test.
        host.ads.loads.clear();
        while (host.ads.loads.empty() && Time().now < start + 100) RunFrames();
        return std::lround(Time().now - start);
    };
    AdEvents& events = host.ads.Events(AdKind::Rewarded);
    host.ads.SetState(AdState::Empty);
    events.LoadFailed.Raise("no fill");
    // The second 64 proves the cap: another doubling would give 128 and run into the limit of the
    // loop.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), delay);
    events.Loaded.Raise();
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(AdsTest, InterstitialsFollowTheTutorialYieldToVideosAndEndWithAGrant) {
    StartGame({.tutorialsComplete = false});
    AddSchedule();
    Get<TutorialManager>().GetTutorial(tutorial::Start)->ForceComplete();
    EXPECT_EQ(InterstitialsAfter(700), 0);
    Get<TutorialManager>().GetTutorial(tutorial::SlotMachine)->ForceComplete();
    // 595 seconds bring nothing and 610 bring one, so the first ad comes about ten minutes after
    // the slot machine tutorial.
    EXPECT_EQ(InterstitialsAfter(595), 0);
    EXPECT_EQ(InterstitialsAfter(15), 1);
    EXPECT_THAT(OpenWindows(), ElementsAre("NoAdsWindow"));

    RestartGame();
    AddSchedule();
    EXPECT_EQ(InterstitialsAfter(170), 1);
    Rewarded().ShowAd();
    // 345 seconds have passed since the restart but 175 since the video, which set the wait of
    // about three minutes back; 190 are enough.
    EXPECT_EQ(InterstitialsAfter(175), 1);
    EXPECT_EQ(InterstitialsAfter(15), 2);

    host.ads.SetState(AdState::Empty);
    EXPECT_EQ(InterstitialsAfter(185), 2);
    host.ads.SetState(AdState::Ready);
    EXPECT_EQ(InterstitialsAfter(185), 3);

    Get<IapWatcher>().OnPurchaseCompleted({});
    Rewarded().ShowAd();
    EXPECT_EQ(InterstitialsAfter(400), 3);
    RestartGame();
    EXPECT_TRUE(AddSchedule().Removed());
    EXPECT_EQ(InterstitialsAfter(400), 3);
}

TEST_F(AdsTest, TheLadderWrapsSurvivesARestartAndStartsOverAfterADay) {
    StartGame();
    for (const int reward : {5000, 8000, 10000, 5000}) EXPECT_EQ(WatchForCoins(), reward);
    // Four watches leave the ladder at its second step; 23.9 hours keep that place, while the 24
    // hours below give 5000 instead of 10000.
    RestartGame(TimeSpan::FromHours(23.9));
    EXPECT_EQ(WatchForCoins(), 8000);
    Advance(TimeSpan::FromHours(24));
    EXPECT_EQ(WatchForCoins(), 5000);

    Get<AdsEnergyManager>().OnVideoWatched();
    EXPECT_EQ(Amount(CurrencyType::Energy), 26);
    EXPECT_EQ(host.analytics.routed.back().parameters.at(2).second,
              AnalyticsValue("ads_energy_manager"));
}

TEST_F(AdsTest, TheLaddersNeedTheTutorialAndTheNetwork) {
    StartGame({.tutorialsComplete = false});
    EXPECT_FALSE(Get<AdsCoinsManager>().Available());
    Get<TutorialManager>().GetTutorial(tutorial::SlotMachine)->ForceComplete();
    Run(0.1);
    EXPECT_TRUE(Get<AdsCoinsManager>().Available());
    host.network.state = platform::NetworkState::Off;
    // The device is asked once a second.
    Run(1);
    EXPECT_FALSE(Get<AdsCoinsManager>().Available());
}

TEST_F(AdsTest, EachFixedVideoCoolsDownForFourHours) {
    StartGame();
    Get<VideoRewardManager>().AdsEnergyRewardReceived();
    RestartGame(TimeSpan::FromHours(3.9));
    EXPECT_FALSE(Get<VideoRewardManager>().IsEnergyWatchRewardAvailable());
    EXPECT_TRUE(Get<VideoRewardManager>().IsMoneyWatchRewardAvailable());
    // Together with the 3.9 hours this makes exactly four, at which the reward is open again.
    Advance(TimeSpan::FromHours(0.1));
    EXPECT_TRUE(Get<VideoRewardManager>().IsEnergyWatchRewardAvailable());
}

}
}
