/*
 * Checks which hints may point at something when several ask at once. Active claims compete by
 * their order number: the lowest shows, equal ones show together, and the rest stay active but
 * invisible. An open window or an active cover silences the hints of the screen beneath, whatever
 * their order.
 */
#include "ui/tutorial/hint_arbiter.h"
#include "support/game_test.h"

namespace quorral::ui {
namespace {

/// Four hints of the screen: "walk" in two parts, which come first in the path, then "gifts" and
/// "dates"; and the backdrop of a menu.
class HintArbiterTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // Order 9 is behind every hint of the screen, so when this one shows alone, it is the
        // window that decides and not the number.
        Template::Define(
            "Prefabs/UI/Windows/HintTestWindow",
            R"(<Node><UIWindow/><Node name="own"><HintClaim order="9"/></Node></Node>)");
        Node& screen = *Scenes().Find("MainTest");
        Instantiate(Template::Define("Test/Hints", R"(
            <Node>
              <Node name="dates" active="false"><HintClaim order="4"/></Node>
              <Node name="gifts" active="false"><HintClaim order="2"/></Node>
              <Node name="walkCard" active="false"><HintClaim order="0"/></Node>
              <Node name="walkHand" active="false"><HintClaim order="0"/></Node>
              <Node name="backdrop" active="false"><HintCover/></Node>
            </Node>)"),
                    screen);
        // The hints are declared and switched on with the latest order first, so neither their
        // place in the tree nor the time of asking can produce the expected result by chance.
        for (const char* name : {"dates", "gifts", "walkCard", "walkHand"})
            Hint(name).SetActive(true);
        RunFrames();
    }

    static Node& Hint(const std::string& name) { return *Scenes().Find("MainTest")->Find(name); }
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const HintClaim* claim : Get<HintArbiter>().ShownClaims()) {
            names.push_back(claim->GetNode().Name());
        }
        return names;
    }
};

TEST_F(HintArbiterTest, TheHintEarliestInThePathPointsAloneAndTheNextTakesItsTurn) {
    EXPECT_THAT(Shown(), testing::ElementsAre("walkCard", "walkHand"));
    const auto& waiting = Hint("dates").Require<HintClaim>();
    EXPECT_EQ(waiting.Alpha(), 0);
    EXPECT_FALSE(waiting.BlocksRaycasts());

    // No frame runs between these changes and the checks, so the turn must pass within SetActive
    // itself. With one half of the pair gone, the other would still hold the turn; both have to go
    // before "gifts" shows.
    Hint("walkCard").SetActive(false);
    Hint("walkHand").SetActive(false);
    EXPECT_THAT(Shown(), testing::ElementsAre("gifts"));
    Hint("gifts").SetActive(false);
    EXPECT_THAT(Shown(), testing::ElementsAre("dates"));
    EXPECT_EQ(waiting.Alpha(), 1);

    // One wanted again takes back its turn at once, without a frame beside the other.
    Hint("gifts").SetActive(true);
    EXPECT_THAT(Shown(), testing::ElementsAre("gifts"));
}

TEST_F(HintArbiterTest, TheScreensHintsStepBackUnderAWindowOrAMenu) {
    Get<WindowsManager>().Open("HintTestWindow");
    RunFrames(2);
    EXPECT_THAT(Shown(), testing::ElementsAre("own"));
    Get<WindowsManager>().Close("HintTestWindow");
    RunFrames(2);
    EXPECT_THAT(Shown(), testing::ElementsAre("walkCard", "walkHand"));

    // A cover has no claim of its own, so nothing shows while it is active. Unlike the window
    // above, it takes effect without a frame.
    Hint("backdrop").SetActive(true);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    Hint("backdrop").SetActive(false);
    EXPECT_THAT(Shown(), testing::ElementsAre("walkCard", "walkHand"));
}

}
}
