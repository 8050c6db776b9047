/*
 * Lets a random player loose on the start tutorial and checks that it still reaches the end. Each
 * of the twelve seeds gets a game of its own, accepts the opening window and then taps, holds and
 * drags at random until the tutorial has no step left. The seed fixes every choice, so the trace
 * of a failure is enough to repeat it.
 */
#include <gmock/gmock.h>

#include "core/tutorial/tutorial_manager.h"
#include "drive/driver.h"
#include "engine/base/random.h"

namespace quorral::locations {
namespace {

TEST(StartWalkthroughTest, ACarelessPlayerNeitherGetsLostNorStuck) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        drive::Driver game;
        ASSERT_TRUE(game.WaitUntil([&] { return game.HasTarget("accept"); }));
        game.Wait(0.5);
        game.Tap("accept");
        ASSERT_TRUE(game.WaitUntil([&] { return game.HasTarget("girlTouch"); }));

        RandomGenerator whim(seed);
        const auto anywhere = [&] { return Vec2{whim.Range(0.f, 540.f), whim.Range(0.f, 960.f)}; };
        const auto step = [&] { return game.State().tutorials.at(tutorial::Start); };
        for (int move = 0; move < 2000 && step(); ++move) {
            const auto targets = game.Targets();
            // A pick past the end of the list means a random place, which is also what happens
            // when there are no targets.
            const int pick = whim.Range(0, static_cast<int>(targets.size()) + 1);
            const Vec2 place = pick < std::ssize(targets) ? targets[pick].pixel : anywhere();
            switch (whim.Range(0, 6)) {
                case 0: game.Drag(place, anywhere(), 0.1); break;
                case 1: game.Hold(place, 1); break;
                default: game.Tap(place);
            }
            // When the first factor is 0 no frame runs, so the next move follows at once, as a
            // hasty double touch would.
            game.RunFrames(whim.Range(0, 2) * whim.Range(0, 30));
        }

        // The loop also ends after 2000 moves; a step that is still set then means that the player
        // got stuck.
        ASSERT_EQ(step(), std::nullopt);
        game.Wait(1);
        EXPECT_EQ(game.State().wallet.at("Star"), 2) << "one training and one dialog";
        EXPECT_THAT(game.Windows(), testing::IsEmpty());
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

}
}
