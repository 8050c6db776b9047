/*
 * Follows three coaches' bonuses from the secret room to the place where they act: a spin, a raid
 * and an upgrade. Each test starts the free bonus by touch, looks for its effect, lets the ten
 * minutes run out and looks again. Where the effect depends on chance the roll is rigged to 0 both
 * times, so its absence afterwards is due to the expiry and not to luck.
 */
#include "engine/scene/scenes.h"
#include "secret_room_test.h"
#include "slot_machine/raid/raid_widgets.h"
#include "slot_machine/spin/slot_machine.h"

namespace quorral::secret_room {
namespace {

class CoachBonusTest : public SecretRoomTest {
protected:
    void StartBonus(const std::string& coach) {
        EnterRoom();
        Tap(coach + "Tab");
        Tap("bonus/free");
        Tap("top/back", 1);
    }
    void LetItExpire() {
        game.Device().clock.Pass(TimeSpan::FromMinutes(10));
        // The game keeps running here, and needs this second to notice that time has passed.
        game.Wait(1);
    }
    static bool ShowsTimer() {
        // The panel stays in the scene and slides out to the left, so its right edge is compared
        // with the screen's edge at -540.
        return CanvasRoot().Find("slotPage/running")->WorldBounds().max.x > -540;
    }
};

TEST_F(CoachBonusTest, TheNurseShowsHerRefundOnASpinUntilSheExpires) {
    const auto isRefunded = [this] {
        // The reels draw their symbols before the bet is taken.
        auto& spun = Get<slot_machine::SlotMachine>().StateUpdatedEvent;
        spun.Subscribe(&Bonuses(), [] { RigRoll(0); });
        Tap("machine/spin", 0.3);
        return CanvasRoot().Find("slotPage/refund")->Scale().x > 0;
    };
    EXPECT_FALSE(ShowsTimer());
    StartBonus("nurse");
    // The text is cut short to match any reading from 9:50 to 9:59.
    EXPECT_TRUE(ShowsTimer() && game.HasText("00:09:5"));
    EXPECT_TRUE(isRefunded());
    Relaunch();
    EXPECT_TRUE(ShowsTimer());
    LetItExpire();
    EXPECT_FALSE(ShowsTimer());
    EXPECT_FALSE(isRefunded());
}

TEST_F(CoachBonusTest, TheCoachAddsHerShareToARaidUntilSheExpires) {
    const auto raidBonus = [this] {
        game.OpenWindow("RaidWindow");
        const float bonus =
            CanvasRoot().GetInChildren<slot_machine::raid::CoachWinCoefficientView>()->Bonus();
        Get<WindowsManager>().Close("RaidWindow");
        game.Wait(0.1);
        return bonus;
    };
    RaiseTo(1, 5);
    StartBonus("coach");
    EXPECT_EQ(raidBonus(), 100);
    LetItExpire();
    EXPECT_EQ(raidBonus(), 0);
}

TEST_F(CoachBonusTest, TheAnalystDiscountsAnUpgradeUntilSheExpires) {
    const auto isDiscounted = [this](const std::string& row) {
        Tap("upgradePanel/upgrade");
        // Set after the panel is open and just before the purchase, so that the purchase takes
        // this roll.
        RigRoll(0);
        Tap(row + "/buy", 1);
        return game.HasWindow("AnalyticBonusWindow");
    };
    StartBonus("analytic");
    Tap("roomTab");
    EXPECT_TRUE(isDiscounted("row1"));
    game.Wait(10);
    EXPECT_EQ(Money(), Purse - 9'500);
    LetItExpire();
    EXPECT_FALSE(isDiscounted("row2"));
}

}
}
