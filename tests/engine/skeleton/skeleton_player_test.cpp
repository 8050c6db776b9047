/*
 * A player is driven by hand through a tiny figure written as JSON, with no engine around it. The
 * tests advance its time, then compare the hand positions worked out from the bones, the
 * attachment of each slot and the name of the animation that completed. The figure's y axis points
 * down and the computed one up, so a root at -100 puts the shoulders at a height of 100.
 */
#include "engine/skeleton/skeleton_player.h"

#include <gtest/gtest.h>

namespace quorral {
namespace {

// Two arms that hang from the shoulders; "raise" swings both outwards and opens the left hand.
constexpr std::string_view Figure = R"({
  "bounds": [-50, -100, 100, 100], "first": "rest",
  "bones": [{"name": "root", "at": [0, -100]},
            {"name": "right", "parent": "root", "at": [10, 0]},
            {"name": "left", "parent": "root", "at": [-10, 0], "mirror": true}],
  "slots": [{"name": "right", "bone": "right"}, {"name": "left", "bone": "left"},
            {"name": "hat", "bone": "root"}],
  "attachments": [{"sprite": "fist", "box": [0, 0, 5, 40]}, {"sprite": "palm", "box": [0, 0, 5, 40]}],
  "looks": [{"right": {"": 0}, "left": {"": 0, "open": 1}}],
  "animations": {
    "rest": {"look": 0, "duration": 1, "waves": [], "keys": [{"time": 0, "bones": {}, "variants": {}}]},
    "raise": {"look": 0, "duration": 2, "waves": [], "keys": [
      {"time": 0, "bones": {}, "variants": {}},
      {"time": 2, "bones": {"right": [-90, 0, 0, 1, 1], "left": [-90, 0, 0, 1, 1]},
       "variants": {"right": "open", "left": "open"}}]}}})";

class SkeletonPlayerTest : public testing::Test {
protected:
    // The hand is the point 40 below the bone's origin. At rest the right arm hangs from (10,
    // 100), which puts its hand at (10, 60); raised by 90 degrees it reaches (50, 100).
    void ExpectHand(int bone, Vec2 expected) {
        std::vector<Transform> bones;
        player.ComputeBones(bones);
        const Vec2 hand = bones[bone].Apply({0, -40});
        EXPECT_NEAR(hand.x, expected.x, 0.1f);
        EXPECT_NEAR(hand.y, expected.y, 0.1f);
    }

    // Advance gives a null pointer when nothing completed, which becomes an empty text here so
    // that it can be compared directly.
    std::string Advance(float seconds) {
        const auto* completed = player.Advance(seconds);
        return completed ? completed->name : "";
    }

    SkeletonPlayer player{std::make_shared<SkeletonData>(SkeletonData::Parse(Figure))};
};

TEST_F(SkeletonPlayerTest, PosesMirroredBonesAndSwitchesPicturesAtKeys) {
    player.Play("raise", false);
    // Halfway through the two seconds the arm stands at 45 degrees: 10 + 40 * 0.707 = 38.3 across
    // and 100 - 28.3 = 71.7 up.
    Advance(1);
    ExpectHand(1, {38.3f, 71.7f});
    // Pictures do not blend: the left hand stays closed until the key at 2 is reached. The hat has
    // no entry in the look, hence None.
    EXPECT_EQ(player.Attachments(), (std::vector{0, 0, SkeletonData::None}));

    // Goes far past the end, where an animation that does not loop holds its last pose.
    Advance(5);
    ExpectHand(1, {50, 100});
    // Both arms have the same angle of -90 in the data; the mirror flag alone sends the left one
    // the other way.
    ExpectHand(2, {-50, 100});
    // Both slots ask for "open", but only the left has such a picture, so the right keeps its
    // plain one.
    EXPECT_EQ(player.Attachments(), (std::vector{0, 1, SkeletonData::None}));
}

TEST_F(SkeletonPlayerTest, CompletesOnceOrEveryRoundAndAgainAfterRewinding) {
    player.Play("raise", false);
    EXPECT_EQ(Advance(1.5f), "");
    EXPECT_EQ(Advance(1), "raise");
    // Time beyond the end reports nothing again until the animation is rewound.
    EXPECT_EQ(Advance(3), "");
    player.SetTime(0);
    EXPECT_EQ(Advance(2), "raise");

    player.Play("rest", true);
    EXPECT_EQ(Advance(1.5f), "rest");
    // The round lasts 1, so the 1.5 before left it at 0.5, and another 0.5 reaches the end of the
    // second round exactly.
    EXPECT_EQ(Advance(0.5f), "rest");
}

TEST_F(SkeletonPlayerTest, QueueWaitsForCompletionAndPlayDropsIt) {
    // Becomes current without waiting for an Advance, while the next entry waits for it to
    // complete.
    player.Enqueue("raise", false);
    player.Enqueue("rest", true);
    // An unknown name throws and changes nothing: "raise" stays current and "rest" stays queued.
    EXPECT_THROW(player.Play("missing", true), std::runtime_error);
    EXPECT_EQ(player.Current()->name, "raise");
    EXPECT_EQ(Advance(2), "raise");
    EXPECT_EQ(player.Current()->name, "rest");
    EXPECT_TRUE(player.IsLooping());

    player.Enqueue("rest", true);
    player.Play("raise", false);
    Advance(2);
    // Play threw away the queued "rest", so the completed animation stays current.
    EXPECT_EQ(player.Current()->name, "raise");
    // The current animation has already completed, so there is nothing to wait for and the new one
    // starts at once.
    player.Enqueue("rest", true);
    EXPECT_EQ(player.Current()->name, "rest");
}

TEST_F(SkeletonPlayerTest, CrossFadesFromThePoseThatWasShown) {
    player.Play("raise", false);
    Advance(2);
    player.Play("rest", true);
    // Starting "rest" must not make the arm jump: before any time passes it is still raised.
    ExpectHand(1, {50, 100});
    Advance(SkeletonPlayer::CrossFadeDuration / 2);
    // Half of the fade leaves the arm at 45 degrees, the same spot as halfway through "raise".
    ExpectHand(1, {38.3f, 71.7f});
    Advance(SkeletonPlayer::CrossFadeDuration);
    ExpectHand(1, {10, 60});
}

}
}
