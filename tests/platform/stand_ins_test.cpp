/*
 * Tests the built-in replacements for advertisements, the review sheet and reminders.
 * Advertisement events and the focus and pause callbacks of a Witness component all write into one
 * story, so a test can check their order across both sources. Play delivers the mailbox, runs
 * frames and hands over the story so far, leaving it empty for the next step. The reminder test
 * needs no engine and works on a folder in memory.
 */
#include "engine/time/game_time.h"
#include "platform/components.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/review_sheet.h"
#include "support/engine_test.h"

namespace quorral::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Story& story) : _story(story) {}

private:
    void OnApplicationFocus(bool focused) override { _story.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { _story.push_back(paused ? "pause" : "resume"); }

    Story& _story;
};

// Also an Object, since the event listeners are registered with the fixture as their owner.
class StandInsTest : public EngineTest, public Object {
protected:
    StandInsTest() {
        RegisterPlatformComponents();
        Build("<Node/>").Add<Witness>(story);
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
            AdEvents& events = ads.Events(kind);
            Note(events.Loaded, "loaded");
            Note(events.LoadFailed, "load failed");
            Note(events.Opening, "opening");
            Note(events.FailedToShow, "failed to show");
            Note(events.Clicked, "clicked");
            Note(events.Completed, "completed");
            Note(events.Closed, "closed");
        }
    }

    void Note(EventBase& event, std::string name) {
        // The name is copied into the listener, which runs long after Note has returned.
        event.Listen(this, [=, this] { story.push_back(name); });
    }
    /// Runs as the desktop's loop would, and answers what has happened since the last call.
    Story Play(int frames = 2) {
        for (int frame = 0; frame < frames; ++frame) {
            mailbox.Deliver();
            RunFrames();
        }
        // Whatever a test does not compare is dropped here, so each expectation covers only what
        // happened since the previous call.
        return std::exchange(story, {});
    }
    void Open(AdKind kind) {
        ads.Load(kind);
        EXPECT_THAT(Play(), ElementsAre("loaded"));
        ads.Show(kind);
        // Showing uses up the loaded advertisement at once, before any frame runs, so each show
        // needs a load of its own.
        EXPECT_FALSE(ads.IsReady(kind));
        EXPECT_THAT(Play(), ElementsAre("opening", "blur", "pause"));
    }
    void TapOn(std::string_view name) { Tap(*Scenes().Kept().Find(name)); }

    Story story;
    Mailbox mailbox;
    HouseAds ads{host.device, mailbox, host.presence};
};

TEST_F(StandInsTest, ARewardedAdStopsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    Open(AdKind::Rewarded);
    const double gameTime = Time().now;
    TapOn("picture");
    EXPECT_THAT(Play(60), ElementsAre("clicked"));
    // Sixty frames have run, but game time stands still while the advertisement is open.
    EXPECT_EQ(Time().now, gameTime);
    TapOn("close");
    EXPECT_THAT(Play(), ElementsAre("resume", "focus", "closed"));
    EXPECT_GT(Time().now, gameTime);

    Open(AdKind::Rewarded);
    // Reaching the end reports nothing by itself; completed comes when the player closes it, just
    // before closed.
    EXPECT_THAT(Play(600), IsEmpty());
    TapOn("close");
    EXPECT_THAT(Play(), ElementsAre("resume", "focus", "completed", "closed"));
}

TEST_F(StandInsTest, AdsFailWithoutANetworkAndOverEachOther) {
    host.network.state = NetworkState::Off;
    ads.Load(AdKind::Rewarded);
    ads.Show(AdKind::Rewarded);
    EXPECT_THAT(Play(), ElementsAre("load failed", "failed to show"));

    host.network.state = NetworkState::On;
    ads.Load(AdKind::Rewarded);
    // Lets the rewarded advertisement finish loading and drops its event, as Open expects an empty
    // story.
    Play();
    Open(AdKind::Interstitial);
    ads.Show(AdKind::Rewarded);
    // The rewarded one was loaded, so it fails only because another is on screen.
    EXPECT_THAT(Play(600), ElementsAre("failed to show"));
    TapOn("close");
    // An interstitial never reports completed, even after 600 frames.
    EXPECT_THAT(Play(), ElementsAre("resume", "focus", "closed"));
}

TEST_F(StandInsTest, RestoringTheWindowDoesNotResumeAGameThatAnAdCovers) {
    Open(AdKind::Interstitial);
    host.presence.SetMinimized(true);
    host.presence.SetMinimized(false);
    // The game was already paused, so minimizing adds no second pause and restoring must not send
    // a resume.
    EXPECT_THAT(Play(), IsEmpty());
}

TEST_F(StandInsTest, TheReviewSheetPausesUntilItIsClosed) {
    SheetReview review(mailbox, host.presence);
    review.Launch({}, {this, [this](bool done) { story.push_back(done ? "done" : "error"); }});
    EXPECT_THAT(Play(), ElementsAre("blur", "pause"));
    TapOn("star3");
    // Tapping the third star lights the stars up to it and no further.
    EXPECT_TRUE(Scenes().Kept().Find("lit3")->IsActive());
    EXPECT_FALSE(Scenes().Kept().Find("lit4")->IsActive());
    TapOn("submit");
    EXPECT_THAT(Play(), ElementsAre("resume", "focus", "done"));
}

TEST(ReminderScheduleTest, IdsCancelAcrossRunsAndADamagedFileIsIgnored) {
    MemoryFolder folder;
    const DateTime evening(2027, 3, 5, 18, 45);
    // Each call makes a new schedule over the same folder, as separate runs would, so ids and
    // reminders must come from the file.
    const int first = ReminderSchedule(folder).Send({"a", "one", evening, "", ""}, "channel");
    ReminderSchedule(folder).Send({"b", "two", evening, "", ""}, "channel");
    ReminderSchedule(folder).Cancel(first);
    const auto left = ReminderSchedule(folder).Scheduled();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].text, "two");
    EXPECT_EQ(left[0].fireTime, evening);

    folder.Write("reminders.json", R"({"lastId": 1, "reminders": [{}]})");
    // The entry has none of its fields; the result is an empty list, not an exception.
    EXPECT_THAT(ReminderSchedule(folder).Scheduled(), IsEmpty());
}

}
}
