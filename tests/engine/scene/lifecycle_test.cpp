/*
 * Small scenes are built from markup, stepped through frames, and the lines they leave behind are
 * compared with an exact expected order. Probe's hooks, routines and callbacks append to one
 * shared list, and Taken moves the lines out so that the next expectation starts from an empty
 * one. Exceptions thrown inside hooks, handlers and routines do not reach the test body; the tests
 * collect them with TakeError.
 */
#include "engine/scene/behaviour.h"
#include "engine/time/game_time.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Shared by the whole file because probes are created from markup and have no way to reach the
// test. It outlives every test, so the fixture has to empty it.
Lines calls;

/// Notes its hooks, and runs what a test gives it.
class Probe : public Behaviour {
public:
    // The markup name "frames" sets notesFrames; the other two attributes are named like their
    // fields.
    void Describe(Fields& fields) override {
        fields.Add("hidesItself", hidesItself).Add("throws", throws).Add("frames", notesFrames);
    }

    // Has no end of its own, so it runs until something stops it. It waits before it notes, so
    // starting it never adds a line by itself.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
    // Destroy does not cut the routine off in mid-step: the code runs on to the next co_await, and
    // only what follows that wait must never happen.
    Routine DestroyThenGoOn() {
        co_await NextFrame();
        GetNode().Destroy();
        Note("after destroy");
        co_await NextFrame();
        Note("too late");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        Note("end of frame");
    }
    void Note(const std::string& what) { calls.push_back(GetNode().Name() + " " + what); }

private:
    void OnCreated() override {
        // Noted before hiding or throwing, so that "created" is recorded in those cases too.
        Note("created");
        // Hiding here comes before activation, so the node gets no "activated", and its children
        // are not even created until it is shown.
        if (hidesItself) SetActive(false);
        if (throws) throw std::runtime_error("boom");
    }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void OnDestroyed() override { Note("destroyed"); }
    void FixedUpdate() override { NoteFrame("fixed"); }
    void Update() override { NoteFrame("update"); }
    void LateUpdate() override { NoteFrame("late"); }
    // Frame notes are off by default, so tests of the other hooks need not list every update.
    void NoteFrame(const std::string& what) {
        if (notesFrames) Note(what);
    }

    bool hidesItself = false;
    bool throws = false;
    bool notesFrames = false;
};

class LifecycleTest : public EngineTest {
protected:
    // Probe has to be registered before any markup names it.
    LifecycleTest() {
        RegisterComponents<Probe>();
        calls.clear();
    }

    // The fields are pasted into the markup as attributes. One frame lets the probe be created,
    // activated and started, and those lines are then dropped, so a test sees only what it causes
    // itself.
    Probe& StartedProbe(const std::string& fields = "") {
        Probe& probe = Build("<Node name='p'><Probe " + fields + "/></Node>").Require<Probe>();
        RunFrames();
        calls.clear();
        return probe;
    }
    static Lines Taken() { return std::exchange(calls, {}); }
};

TEST_F(LifecycleTest, HooksRunInTreeOrderAndWaitForHiddenNodes) {
    Node& root = Build(R"(<Node name="a"><Probe/>
                            <Node name="b"><Probe hidesItself="true"/>
                              <Node name="c"><Probe/></Node></Node>
                            <Node name="d"><Probe throws="true"/></Node></Node>)");
    RunFrames();
    // Created and activated come in pairs node by node, while started follows for the whole tree
    // afterwards. Node b hides itself, so c is missing altogether, and d goes on to its later
    // hooks although its OnCreated threw.
    EXPECT_THAT(Taken(), ElementsAre("a created", "a activated", "b created", "d created",
                                     "d activated", "a started", "d started"));
    EXPECT_TRUE(TakeError("boom"));

    root.Find("b")->SetActive(true);
    RunFrames();
    // Showing b resumes where it left off: it is not created a second time, whereas c now gets all
    // of its hooks.
    EXPECT_THAT(Taken(),
                ElementsAre("b activated", "c created", "c activated", "b started", "c started"));
}

TEST_F(LifecycleTest, AFrameHasItsPhasesInOrder) {
    Probe& probe = StartedProbe("frames='true'");
    // Started first but expected near the end, which shows that the phase decides the order and
    // not the order of starting.
    probe.StartRoutine(probe.AtEndOfFrame());
    probe.NewSequence().Call([&] {
        probe.Note("tween");
        // Destroying in the tween phase still lets late update and end of frame run in this frame;
        // "destroyed" comes after both.
        probe.GetNode().Destroy();
    });
    probe.StartRoutine(probe.Tick());
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("p fixed", "p update", "p routine", "p tween", "p late",
                                     "p end of frame", "p destroyed"));
}

TEST_F(LifecycleTest, FixedStepsCatchUpOnlySoFar) {
    StartedProbe("frames='true'");
    // One frame is handed 3600 at once, yet only 16 to 18 fixed steps are accepted, so a long
    // stall is cut short instead of being caught up in full.
    GetEngine().RunFrame(3600);
    EXPECT_NEAR(std::ranges::count(calls, "p fixed"), 17, 1);
}

TEST_F(LifecycleTest, AnInactiveNodeLosesItsRoutinesAndKeepsItsHandlersAndTweens) {
    Probe& probe = StartedProbe("frames='true'");
    Event<> event;
    event.Subscribe(&probe, [&] { probe.Note("handler"); });
    probe.StartRoutine(probe.Tick());
    probe.NewSequence().Call([&] { probe.Note("tween"); });
    // Only the routine is lost. The handler answers Raise at once and the tween runs in the next
    // frames, while the exact match also shows that a hidden node gets no fixed, update or late
    // calls.
    probe.SetActive(false);
    event.Raise();
    RunFrames(2);
    EXPECT_THAT(Taken(), ElementsAre("p handler", "p tween"));

    probe.SetActive(true);
    RunFrames(2);
    // Counts one kind of line instead of matching the list, because the frame notes are back once
    // the node is active. The routine does not resume.
    EXPECT_EQ(std::ranges::count(calls, "p routine"), 0);
}

TEST_F(LifecycleTest, ANodeCanBeDestroyedFromItsOwnEventTweenAndRoutine) {
    Event<> event;
    // Each way destroys the probe from inside a callback that is still running, then tries to note
    // one more line in the same step. That line must appear, and anything later must not.
    const std::vector<std::function<void(Probe&)>> ways = {
        [&](Probe& probe) {
            event.Subscribe(&probe, [&] { probe.GetNode().Destroy(); });
            event.Subscribe(&probe, [&] { probe.Note("after destroy"); });
            event.Raise();
        },
        [](Probe& probe) {
            // The first two calls fall at the same moment, so the second still runs after the
            // destruction; the one behind the 0.1 wait is dropped.
            probe.NewSequence()
                .Call([&] { probe.GetNode().Destroy(); })
                .Call([&] { probe.Note("after destroy"); })
                .Wait(0.1f)
                .Call([&] { probe.Note("too late"); });
        },
        [](Probe& probe) { probe.StartRoutine(probe.DestroyThenGoOn()); },
    };
    for (const auto& destroy : ways) {
        const Ref<Probe> probe = StartedProbe();
        // Tied to the probe, so calling it after the probe is gone must do nothing.
        const Action callback{probe.Get(), [&] { calls.push_back("too late"); }};
        destroy(*probe);
        Run(1);
        // The event lives across the loop and still knows the handlers of the first way, so
        // raising it proves that handlers of a destroyed owner stay silent.
        event.Raise();
        callback();
        EXPECT_THAT(Taken(), ElementsAre("p after destroy", "p destroyed"));
        EXPECT_FALSE(probe);
        // A reference to a destroyed object tests as false, and using it throws instead of
        // reaching dead memory.
        EXPECT_THROW(probe->Note(""), std::logic_error);
    }
}

TEST_F(LifecycleTest, HandlersRunInOrderWhateverTheOthersDo) {
    Object owner;
    // Held by pointer so that a handler can delete the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    Subscription cancelled;
    // Runs first in each raise and disturbs the rest in three ways: it adds a handler, cancels the
    // one after it and throws. The variable cancelled is captured by reference because it is only
    // filled after this subscription.
    event->Subscribe(&owner, [&](int value) {
        calls.push_back("first " + std::to_string(value));
        event->Subscribe(&owner, [&] { calls.push_back("added"); });
        cancelled.Cancel();
        throw std::runtime_error("boom");
    });
    cancelled = event->Subscribe(&owner, [&] { calls.push_back("cancelled"); });
    event->Subscribe(&owner, [&](int value) {
        calls.push_back("last");
        // Deletes the event in the middle of the second raise; the handlers still due must run all
        // the same.
        if (value == 2) event.reset();
    });
    event->Raise(1);
    EXPECT_THAT(Taken(), ElementsAre("first 1", "last"));
    event->Raise(2);
    // A handler added during a raise waits for the next one. The "added" seen here was subscribed
    // in raise 1, and the one subscribed in raise 2 never runs.
    EXPECT_THAT(Taken(), ElementsAre("first 2", "last", "added"));
    EXPECT_TRUE(TakeError("boom"));
}

// The exception starts on a worker and passes through two awaits before it reaches the caller.
Task<int> FailingJob() {
    co_return co_await ComputeOnWorker([]() -> int { throw std::runtime_error("job"); });
}

// Covers a result, a failure that is caught and a failure that is not. The last one ends the
// routine and is reported to the engine.
Routine AwaitJobs() {
    calls.push_back(std::to_string(co_await ComputeOnWorker([] { return 7; })));
    try {
        co_await FailingJob();
    } catch (const std::exception& error) {
        calls.push_back(error.what());
    }
    co_await FailingJob();
}

TEST_F(LifecycleTest, ResultsAndFailuresReachWhoeverAwaitsThem) {
    Object owner;
    const RoutineHandle task = StartTask(&owner, AwaitJobs());
    Run(0.2);
    EXPECT_THAT(Taken(), ElementsAre("7", "job"));
    EXPECT_TRUE(TakeError("job"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(LifecycleTest, TimedCallsFollowGameTime) {
    Probe& probe = StartedProbe();
    // First call after 0.5, then one every 0.1. A run of 0.75 therefore gives calls at about 0.5,
    // 0.6 and 0.7, which are the three expected below.
    RoutineHandle repeating = probe.CallRepeating(0.5f, 0.1f, [&] { probe.Note("call"); });
    // With the scale at 0 a whole second passes without using up any of the delay.
    Time().scale = 0;
    Run(1);
    EXPECT_THAT(calls, IsEmpty());
    Time().scale = 1;
    Run(0.75);
    repeating.Stop();
    // Gives a repeating call that was not stopped the time to show itself in the count.
    Run(1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(LifecycleTest, ScenesReplaceOrJoinEachOtherAndKeptNodesStay) {
    for (const std::string name : {"One", "Two", "Over"}) {
        Template::Define("Scenes/" + name, "<Node><Node name='item'/></Node>");
    }
    // No component is called Nonsense, so loading this scene fails.
    Template::Define("Scenes/Broken", "<Node><Nonsense/></Node>");
    Object owner;
    Scenes().UnloadedEvent.Subscribe(&owner,
                                     [](const std::string& name) { calls.push_back(name); });

    Scenes().Load("One");
    RunFrames();
    const Ref<Node> kept = Scenes().Find("One")->Find("item");
    // Takes the node out of the fate of its scene, so it survives when "Two" replaces "One".
    Scenes().Keep(*kept);
    // Three loads are asked for before any frame runs. Two replaces One, Over joins it, and Broken
    // fails without removing the scenes already there.
    Scenes().Load("Two");
    Scenes().Load("Over", SceneMode::Additive);
    Scenes().Load("Broken");
    RunFrames();
    EXPECT_TRUE(TakeError("Nonsense"));
    EXPECT_THAT(Scenes().LoadedNames(), ElementsAre("Two", "Over"));

    Scenes().Unload("Over");
    RunFrames();
    // One went when Two replaced it, Over by the explicit unload. The failed load unloaded
    // nothing, or "Two" would be listed as well.
    EXPECT_THAT(calls, ElementsAre("One", "Over"));
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, TheCanvasFitsPortraitWindowsAndLeavesBarsBesideWiderOnes) {
    // Pairs of window and expected canvas. The canvas is at least 1080 by 1920 and grows taller or
    // wider with the window, but no wider than 3 to 4: a 1920 by 960 window shows 1440 by 1920 at
    // half size, which is 720 pixels across with 600 left as a bar on either side.
    const std::pair<Vec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                           {{720, 960}, {1440, 1920}},
                                           {{540, 1260}, {1080, 2520}},
                                           {{1920, 960}, {1440, 1920}}};
    Node& corner = Build("<Node anchor='top-right'/>");
    for (const auto& [window, canvas] : cases) {
        GetEngine().Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        // The world's origin is the middle of the canvas, so its top right corner lies at half the
        // canvas size, for instance (540, 960) for 1080 by 1920.
        EXPECT_LT((corner.WorldPosition() - canvas / 2).Length(), 0.01f) << window.x;
    }
}

}
}
