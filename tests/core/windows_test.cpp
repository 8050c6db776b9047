/*
 * Opens, closes and queues windows in a running game, using a probe window whose arguments steer
 * its opening and its taps. Opening takes effect in a later frame, so tests call Run before they
 * look. Closing counts at once, though the slow animator delays the window's removal by half a
 * second. Listeners append to `notes`, which shows the order of events.
 */
#include "core/windows/window.h"
#include "core/windows/windows_queue.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace quorral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SlowAnimator : public WindowAnimator {
public:
    void Disappear(Action callback) override { NewSequence().Wait(0.5f).Call(callback); }
};

/// Its first argument says how its opening goes; its second is called by each tap.
class ProbeWindow : public UIWindow {
public:
    void Open(IWindowsManager& manager, const WindowArgs& args) override {
        const auto order = args.Get<std::string>(0);
        // The three cases strike at different points: fail and close before the base class has
        // opened the window, remove just after it.
        if (order == "fail") throw std::runtime_error("it broke");
        if (order == "close") Close();
        UIWindow::Open(manager, args);
        if (order == "remove") Remove();
        GetNode().GetInChildren<Button>()->ClickedEvent.Subscribe(
            this, [this, action = args.Get<Action>(1).value_or(Action())] {
                Close();
                action();
            });
    }

    int closings = 0;

private:
    void OnClose() override {
        ++closings;
        UIWindow::OnClose();
    }
};

class WindowsTest : public GameTest {
protected:
    WindowsTest() {
        StartGame();
        RegisterComponents<ProbeWindow, SlowAnimator>();
        for (const std::string name : {"A", "B"}) {
            Template::Define("Prefabs/UI/Windows/" + name, R"(
                <Node name="root" anchor="stretch">
                  <ProbeWindow windowAnimator="root"/><SlowAnimator/>
                  <Node size="300 300"><Button/></Node>
                </Node>)");
        }
    }

    WindowsManager& Windows() { return Get<WindowsManager>(); }
    void Note(EventBase& event, std::string text) {
        event.Listen(&owner, [this, text] { notes.push_back(text); });
    }

    Object owner;
    std::vector<std::string> notes;
};

// The first two calls come before A has opened, the third while it is open; together they give one
// window and one event. The missing template leaves no node behind.
TEST_F(WindowsTest, ANameIsOpenOnlyOnce) {
    Note(Windows().WindowOpenedEvent, "opened");
    Windows().Open("A");
    Windows().Open("A");
    EXPECT_FALSE(Windows().IsAnyWindowOpened());
    Run(0.1);
    Windows().Open("A");
    Windows().Open("Missing");
    Run(0.1);
    EXPECT_THAT(notes, ElementsAre("opened"));
    EXPECT_EQ(Windows().GetNode().ChildCount(), 1);
    EXPECT_TRUE(TakeError("Missing"));
}

TEST_F(WindowsTest, AClosingWindowTakesNoInputAndLetsNoneThrough) {
    Windows().Open("A", {"", Action{&owner, [&] { notes.push_back("below"); }}});
    Windows().Open("B", {"", Action{&owner, [&] { notes.push_back("paid"); }}});
    Run(0.1);
    Tap(Vec2{});
    Tap(Vec2{});
    auto& window = dynamic_cast<ProbeWindow&>(*Windows().FindWindow("B"));
    window.Close();
    EXPECT_EQ(window.closings, 1);
    EXPECT_THAT(notes, ElementsAre("paid"));

    Run(0.6);
    EXPECT_THAT(OpenWindows(), ElementsAre("A"));
    Tap(Vec2{});
    EXPECT_THAT(notes, ElementsAre("paid", "below"));
}

// The handle goes out of scope before a window shows, so the queue must live on without it. It
// moves on at Close, not at the end of the fade: B follows within 0.1 seconds, and completion is
// noted without another Run.
TEST_F(WindowsTest, AQueueOutlivesItsHandleAndWaitsForEachWindow) {
    {
        WindowsQueue queue(Windows());
        Note(queue.OnComplete(), "complete");
        queue.Append("A").Append("B").Start();
    }
    for (const char* name : {"A", "B"}) {
        Run(0.1);
        EXPECT_THAT(OpenWindows(), ElementsAre(name));
        EXPECT_THAT(notes, IsEmpty());
        Windows().Close(name);
    }
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(WindowsTest, AQueueMovesPastWindowsThatCloseOrFailWhileOpening) {
    WindowsQueue(Windows())
        .Append("A", {"remove"})
        .Append("A", {"fail"})
        .Append("A", {"close"})
        .Append("Missing")
        .Append("B")
        .Start();
    // Leaves room for the 0.5-second fade of a closing window, so that B is the one node left.
    Run(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("B"));
    EXPECT_EQ(Windows().GetNode().ChildCount(), 1);
    EXPECT_TRUE(TakeError("it broke"));
    EXPECT_TRUE(TakeError("Missing"));
}

// An empty queue runs to its end inside Start, so stop and complete are noted before start. Stop
// keeps the waiting entries, and a second Start goes on with them up to B.
TEST_F(WindowsTest, AStoppedQueueKeepsItsWindowsAndAnEmptyOneCompletesAtOnce) {
    WindowsQueue queue(Windows());
    Note(queue.OnStart(), "start");
    Note(queue.OnStop(), "stop");
    Note(queue.OnComplete(), "complete");
    queue.Start();
    EXPECT_THAT(notes, ElementsAre("stop", "complete", "start"));

    queue.Append("A", {"remove"}).Append("B").Start();
    queue.Stop();
    Run(0.1);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    queue.Start();
    Run(0.1);
    EXPECT_THAT(OpenWindows(), ElementsAre("B"));
}

TEST(WindowArgsTest, AnAbsentOrMistypedArgumentLeavesTheFieldAlone) {
    // Index 1 holds a vector and index 2 does not exist; both reads return false and leave 9 in
    // place.
    const WindowArgs args{4, std::vector{1, 2}};
    int price = 9;
    EXPECT_FALSE(args.Read(1, price));
    EXPECT_FALSE(args.Read(2, price));
    EXPECT_EQ(price, 9);
    EXPECT_TRUE(args.Read(0, price));
    EXPECT_EQ(price, 4);
}

}
}
