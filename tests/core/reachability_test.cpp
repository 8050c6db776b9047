// How often the device is asked whether it has a network, and how soon the game hears the answer.
#include "core/network/connection_manager.h"
#include "support/main_screen_test.h"

namespace quorral {
namespace {

using platform::NetworkState;

class ReachabilityTest : public MainScreenTest {
protected:
    int AsksIn(double seconds) {
        game.Device().device.reachabilityAsks = 0;
        game.Wait(seconds);
        return game.Device().device.reachabilityAsks;
    }
    static bool Connected() { return Get<ConnectionManager>().CheckConnection(false); }
    void SetNetwork(NetworkState state) { game.Device().network.state = state; }
};

TEST_F(ReachabilityTest, TheDeviceIsAskedAboutOnceASecondAndTheAnswerFollowsTheNetwork) {
    // The ad offers look on every fixed step, and yet the device hears of it once a second.
    const int asks = AsksIn(10);
    EXPECT_GE(asks, 9);
    EXPECT_LE(asks, 11);

    SetNetwork(NetworkState::Off);
    game.Wait(1);
    EXPECT_FALSE(Connected()) << "a second later";

    // Coming back to the game asks at once, even within the second.
    SetNetwork(NetworkState::On);
    EXPECT_FALSE(Connected()) << "the answer is a moment old";
    game.Device().presence.SetWindowFocused(false);
    game.Device().presence.SetWindowFocused(true);
    EXPECT_TRUE(Connected());
    SetNetwork(NetworkState::Off);
    game.Device().presence.SetMinimized(true);
    game.Device().presence.SetMinimized(false);
    EXPECT_FALSE(Connected()) << "after a pause";

    // A boot clock that went back tells nothing of the answer's age.
    SetNetwork(NetworkState::On);
    game.Device().clock.sinceBoot -= TimeSpan::FromSeconds(5);
    EXPECT_TRUE(Connected());
}

}
}
