/*
 * Plays the girl dialog window inside a running game and checks its answers, its points bar and
 * what is saved. OpenDialog completes the first two steps of girl 0, opens the window and counts
 * its two callbacks; the tests then tap answers by their localized text. Points and iteration live
 * in DataSaver, so a test can seed them before the window opens and read them back after a
 * relaunch.
 */
#include "core/tutorial/tutorial_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/text/rich_text.h"
#include "locations/dialogs/dialog_window.h"
#include "support/main_screen_test.h"

namespace quorral::locations::dialogs {
namespace {

constexpr auto PointsKey = "DialogProgress_Girl_1_Progress";
constexpr auto IterationKey = "DialogProgress_Girl_1_Iterations";

class DialogFlowTest : public MainScreenTest {
protected:
    void OpenDialog() {
        for (int step : {0, 1}) Get<LocationController>().CompleteStep(0, step);
        Get<WindowsManager>().Open("DialogWindow",
                                   {1, 1, 1, Action::Unowned([this] { ++completed; }),
                                    Action::Unowned([this] { ++opened; })});
        game.Wait(0.1);
    }
    // Valid only while the dialog is open, since the found window is dereferenced at once; Pose
    // relies on the same.
    static Node& Root() { return Get<WindowsManager>().FindWindow("DialogWindow")->GetNode(); }
    static std::string_view Pose() {
        return Root().GetInChildren<SkeletonGraphic>()->CurrentAnimation();
    }
    static std::string Text(const std::string& line) {
        return Localization::Localize("Dialogs/girl1_1/" + line);
    }
    bool Shows(const std::string& text) {
        return game.WaitUntil([&] { return game.HasText(text); }, 10);
    }

    int opened = 0;
    int completed = 0;
};

TEST_F(DialogFlowTest, PlaysEveryQuestionAndEndsInTheNextLook) {
    TutorialContainer& lesson = *Get<TutorialManager>().GetTutorial(tutorial::Dialog);
    // The lesson is reopened so that its hint appears and the first answer can be seen to complete
    // it.
    lesson.SetCompleted(false);
    OpenDialog();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Pose(), "look0_idle");
    EXPECT_TRUE(game.HasText("1/2") && game.HasText("0/14"));
    EXPECT_TRUE(Shows(Localization::Localize("Tutorial/Select_Variant")));

    Tap("text=" + Text("Q1_Fair"));
    EXPECT_TRUE(lesson.Completed());
    ASSERT_TRUE(Shows("Tap to continue"));
    EXPECT_TRUE(game.HasText(Text("Q1_Fair_Reply")) && game.HasText("2/14"));

    Tap("locker", 0.1);
    EXPECT_TRUE(game.HasText("2/2"));
    // No time passes after this tap, so the check below sees what the second tap of a quick pair
    // would hit. The answers may be tapped only after the pause that follows.
    Tap("locker", 0);
    EXPECT_FALSE(game.HasTarget("answer1/button")) << "a double tap must not answer";
    game.Wait(0.4);
    game.Tap("text=" + Text("Q2_Best"));
    ASSERT_TRUE(game.WaitUntil([&] { return Pose() == "look1_idle"; }));
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.HasWindow("DialogWindow"); }));
    EXPECT_EQ(completed, 1);
    // The fair answer gave 2 points and the best one 3.
    EXPECT_EQ(Get<DataSaver>().GetData(PointsKey, 0), 5);
}

TEST_F(DialogFlowTest, TypesWholeLetters) {
    Localization::SetCurrentLanguage("ru");
    OpenDialog();
    const Label& question = Root().Find("question")->Require<Label>();
    const std::u32string whole = ParseRichText(Text("Q1"), true).characters;
    for (int frame = 0; frame < 90; ++frame) {
        game.RunFrames(1);
        if (question.Text().empty()) continue;
        // Comparing parsed characters leaves the markup out: from its first non-empty frame the
        // label already holds the whole line.
        ASSERT_EQ(ParseRichText(question.Text(), true).characters, whole);
    }
}

TEST_F(DialogFlowTest, AFilledBarPaysOnceThoughTheGameQuitsWhileItIsShown) {
    Get<DataSaver>().PutData(PointsKey, 12);
    game.SetCurrency(CurrencyType::Energy, "1000");
    OpenDialog();
    // 12 + 3 = 15 passes the target of 14. The 5 energy is paid at once, before the bar is seen
    // full, and 1 point carries over into iteration 2.
    Tap("text=" + Text("Q1_Best"), 0);
    EXPECT_EQ(Amount(CurrencyType::Energy), 1005);
    ASSERT_TRUE(Shows("14/14"));
    game.Wait(0.5);

    Relaunch();
    EXPECT_EQ(Get<DataSaver>().GetData(IterationKey, 1), 2);
    OpenDialog();
    EXPECT_TRUE(game.HasText("1/18"));
    Tap("text=" + Text("Q1_Poor"));
    EXPECT_TRUE(Shows("2/18"));
    EXPECT_EQ(Amount(CurrencyType::Energy), 1005);
}

TEST_F(DialogFlowTest, AnExactlyFullBarStartsTheNextOneEmpty) {
    Get<DataSaver>().PutData(PointsKey, 13);
    OpenDialog();
    // 13 + 1 = 14 meets the target exactly, so nothing carries over.
    Tap("text=" + Text("Q1_Poor"));
    EXPECT_TRUE(Shows("0/14"));
    EXPECT_TRUE(Shows("0/18"));
    EXPECT_EQ(CountEvents("product_movement"), 1);
}

TEST_F(DialogFlowTest, AStoredBarThatNoGameCouldHaveLeftIsIgnored) {
    using Limits = std::numeric_limits<int>;
    struct Case {
        int points, iteration;
        std::string_view shown;
    };
    // Stored points count only from 0 to just below their iteration's target: 15 of 14 becomes 0,
    // while 14 stands in iteration 2, whose target is 18. An impossible iteration falls back to
    // the first and leaves the 3 points alone.
    for (const Case& stored :
         {Case{Limits::max(), 1, "0/14"}, Case{-5, 1, "0/14"}, Case{3, Limits::max(), "3/14"},
          Case{3, 0, "3/14"}, Case{15, 1, "0/14"}, Case{14, 2, "14/18"}}) {
        Get<DataSaver>().PutData(PointsKey, stored.points);
        Get<DataSaver>().PutData(IterationKey, stored.iteration);
        Relaunch();
        OpenDialog();
        EXPECT_TRUE(game.HasText(stored.shown)) << stored.points << " " << stored.iteration;
        Tap("text=" + Text("Q1_Poor"));
        // A kept maximum would overflow with the added point, and a kept -5 would give -4.
        EXPECT_GE(Get<DataSaver>().GetData(PointsKey, 0), 1) << stored.points;
    }
}

}
}
