/*
 * Tweens move a node or call back while the tests run time forward, and the results are compared
 * as positions and as a string of marks. Note makes callbacks that append one letter to the shared
 * marks, so the string shows both how often and in which order they ran. Storyboard builds the
 * nested sequence used wherever that order matters.
 */
#include "engine/tween/animation_player.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

class TweenTest : public EngineTest {
protected:
    // Copies the letter but keeps a pointer to the fixture, so the callback must not outlive the
    // test.
    std::function<void()> Note(char mark) {
        return [=, this] { marks += mark; };
    }
    Tween LinearX(float to, float duration) {
        return owner.MoveX(node, to, duration).SetEase(Ease::Linear);
    }
    /// Calls a to f in time order, from nested and overlapping places.
    Sequence Storyboard() {
        // On its own, b falls at 0 and d at 2.
        const Sequence inner = owner.NewSequence().Call(Note('b')).Wait(2).Call(Note('d'));
        // The inner sequence starts at 1, which puts b at 1 and d at 3. The joined move starts
        // with it and lasts 3, so e falls at 4, where the whole ends and f follows. The empty
        // tween adds nothing, c is set at 2 and a is put in front, which gives a to f although
        // they are added in another order.
        return owner.NewSequence()
            .Wait(1)
            .Append(inner)
            .Join(LinearX(10, 3).OnComplete(Note('e')))
            .Append(Tween())
            .CallAt(2, Note('c'))
            .CallFirst(Note('a'))
            .OnComplete(Note('f'));
    }
    float X() const { return node.Position().x; }

    Node& node = Build("<Node/>");
    // Sits on a node of its own, so destroying the moved node does not end the owner's tweens.
    Behaviour& owner = Build("<Node/>").Add<Behaviour>();
    std::string marks;
};

TEST_F(TweenTest, AStepStartsFromWhereTheOneBeforeItEnded) {
    owner.NewSequence().Append(LinearX(100, 1)).Append(owner.MoveX(node, 200, 1));
    // Changed after the tween was made but before it runs. It starts from 50, so half of the way
    // to 100 is 75.
    node.SetPosition({50, 0});
    Run(0.5);
    EXPECT_NEAR(X(), 75, 0.01);
    Run(1);
    // Halfway through the second move the ease gives 1 - 0.5 * 0.5 = 0.75, so 100 + 75 = 175.
    EXPECT_NEAR(X(), 175, 0.01) << "the default ease is quadratic out";
    Run(0.5);
    EXPECT_EQ(X(), 200);
}

TEST_F(TweenTest, ZeroLengthEndsInTheNextUpdate) {
    const Tween tween = LinearX(5, 0).OnComplete(Note('a'));
    // Even a tween without length changes nothing until an update runs.
    EXPECT_EQ(X(), 0);
    RunFrames();
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(marks, "a");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksRunOnceAndInTimeOrderHoweverTimePasses) {
    // Four ways to reach the end: ordinary frames, one frame that leaps over everything, Complete
    // from outside, and Complete from a callback inside the sequence at 1.5, when c to f are still
    // due.
    const std::function<void(Sequence)> ways[] = {
        [this](Sequence) { Run(5); },
        [this](Sequence sequence) {
            sequence.SetTimeScale(1000);
            RunFrames();
        },
        [](Sequence sequence) { sequence.Complete(); },
        [this](Sequence sequence) {
            sequence.CallAt(1.5f, [=] { sequence.Complete(); });
            Run(2);
        },
    };
    for (const auto& play : ways) {
        node.SetPosition({});
        play(Storyboard());
        EXPECT_EQ(marks, "abcdef");
        EXPECT_EQ(X(), 10);
        // Leaves time for a callback to run twice; the marks must still be the same six.
        Run(5);
        EXPECT_EQ(std::exchange(marks, {}), "abcdef");
    }
}

TEST_F(TweenTest, KillRunsNothingMoreEvenFromInside) {
    const Sequence sequence = Storyboard();
    // A single update jumps past the end, yet the kill at 1.5 must still stop it between b at 1
    // and c at 2.
    sequence.CallAt(1.5f, [=] { sequence.Kill(); }).SetTimeScale(1000);
    Run(1);
    // Completing a killed sequence must not run the callbacks that were left.
    sequence.Complete();
    EXPECT_EQ(marks, "ab");
}

TEST_F(TweenTest, AFailingCallbackOrAMissingTargetDoesNotStopTheRest) {
    owner.NewSequence()
        .Call([] { throw std::runtime_error("boom"); })
        .Append(LinearX(10, 1))
        .Call(Note('a'));
    // The target is gone before its move begins, and the callback behind the move must still run.
    node.Destroy();
    Run(1);
    EXPECT_EQ(marks, "a");
    EXPECT_TRUE(TakeError("boom"));
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    // Positions at 1.25 and at the end for a move from 0 to 100, played twice. A quarter into the
    // second round, Restart is back at 25, Yoyo has returned from 100 to 75, and Incremental goes
    // on from 100 to 125.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
    // Looping a sequence around the move must give the same positions as looping the move itself.
    for (const bool nested : {false, true}) {
        for (const auto& [type, onTheWay, atEnd] : cases) {
            node.SetPosition({});
            const Tween move = LinearX(100, 1);
            (nested ? Tween(owner.NewSequence().Append(move)) : move).SetLoops(2, type);
            Run(1.25);
            EXPECT_NEAR(X(), onTheWay, 0.01) << EnumName(type) << nested;
            Run(1);
            EXPECT_EQ(X(), atEnd) << EnumName(type) << nested;
        }
    }
}

TEST_F(TweenTest, PathsShakesAndCountsEndExactly) {
    owner.MoveAlong(node, {{100, 100}, {200, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5);
    // Both legs of the path are equally long, so half of the time ends at the middle point.
    EXPECT_LT((node.WorldPosition() - Vec2{100, 100}).Length(), 0.5f);
    Run(0.5);
    EXPECT_EQ(node.WorldPosition(), (Vec2{200, 0}));

    int counted = 0;
    // A float cannot hold this number and would round it to 2,000,000,000, so the last digit shows
    // whether the count ends exactly.
    owner.Count(0, 2'000'000'001, 1, [&](int value) { counted = value; });
    owner.ShakePosition(node, 1, {.strength = 30});
    Run(0.1);
    EXPECT_GT((node.Position() - Vec2{200, 0}).Length(), 10);
    Run(1);
    // The shake must put the node back where it started.
    EXPECT_LT((node.Position() - Vec2{200, 0}).Length(), 0.01f);
    EXPECT_EQ(counted, 2'000'000'001);
}

TEST_F(TweenTest, EasesAreContinuousFromZeroToOneAndCurvesPassTheirKeys) {
    // Relies on Linear being the last kind; one added after it would not be tested.
    for (int kind = 0; kind <= Ease::Linear; ++kind) {
        const Ease ease(static_cast<Ease::Kind>(kind));
        for (float time = 0; time < 1; time += 0.001f) {
            // Neighbouring samples may differ by no more than 0.07, which leaves room for steep
            // eases but not for a jump.
            ASSERT_NEAR(ease(time), ease(time + 0.001f), 0.07) << kind << " at " << time;
        }
    }
    Ease curve;
    ParseField(curve, "0 0; 0.7 1.2; 1 1");
    EXPECT_FLOAT_EQ(curve(0.7f), 1.2f);
    // Past the key at 0.7 the curve must already be falling towards the 1 at its end.
    EXPECT_LT(curve(0.75f), 1.2f);
}

TEST_F(TweenTest, AClipPlaysItsKeys) {
    auto& player = Build(R"(<Node><AnimationPlayer><clips name="drop">
                              <tracks node="." property="Y" keys="0 100, 1 0 Linear"/>
                            </clips></AnimationPlayer></Node>)")
                       .Require<AnimationPlayer>();
    player.Play("drop");
    // Play shows the first key at once, before any frame has run.
    EXPECT_EQ(player.GetNode().Position().y, 100);
    Run(0.25);
    // A quarter of the way from 100 to 0 in a straight line.
    EXPECT_NEAR(player.GetNode().Position().y, 75, 0.01);
    Run(0.75);
    EXPECT_FALSE(player.IsPlaying());
}

}
}
