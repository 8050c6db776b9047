/*
 * Builds small scenes from inline XML, drives them with simulated touches and frames, and reads
 * the widgets' state back. The fixture's log string ties a touch to its receiver: subscribers
 * append a node name when a button is clicked or a toggle changes, so the text shows both who
 * reacted and in what order. Scenes must be built and subscribed before the first touch, or the
 * log misses it. The slider, layout, label and particle tests leave the log alone and compare
 * values after direct calls or elapsed time.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

class WidgetsTest : public EngineTest {
protected:
    /// Builds the template and notes the name of every button that is clicked.
    Node& BuildAndListen(const std::string& xml) {
        Node& root = Build(xml);
        for (Button* button : root.GetAllInChildren<Button>()) {
            // The button pointer is captured by copy because the loop variable is gone when the
            // click comes, while log is reached through this and stays shared by the whole test.
            button->ClickedEvent.Subscribe(&owner, [=, this] { log += button->GetNode().Name(); });
        }
        RunFrames();
        return root;
    }
    // Clears the log first, so the result names what this one tap clicked. An empty string means
    // that no button reacted.
    std::string Tapped(Vec2 point = {}) {
        log.clear();
        Tap(point);
        return log;
    }
    // The last move lands exactly on the end point, where the finger is then released. The step
    // count sets the pace: 300 units in 10 steps is 30 a step, while 100 units in 60 steps is
    // under 2, which the pager treats as slow.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        // Without the cast the integer division would give 0 for every step but the last, and the
        // drag would become a single jump.
        for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
        Release(to);
    }

    Object owner;
    std::string log;
};

TEST_F(WidgetsTest, APressGoesToTheNearestHandlerOfTheTopmostTouchableGraphic) {
    // Each cover is a later sibling of button a, so it lies on top of it at the origin, where the
    // tap lands. The second value is the expected click: "a" means the touch went through the
    // cover, "b" that the cover's button took it, and an empty string that the cover swallowed it.
    // In the sixth case the TouchArea sits at 99 - 99 = 0, under the finger, and the press climbs
    // from it to its parent b. In the last one the 500 wide button reaches the origin, but its
    // clip of size 9 around 60 does not.
    const std::pair<std::string, std::string> covers[] = {
        {"<Node size='50'><Image sprite='Kit/white'/></Node>", "a"},
        {"<Node size='50'><TouchArea/></Node>", ""},
        {"<Node name='b' size='50'><Button/></Node>", "b"},
        {"<Node name='b' size='50' active='false'><Button/></Node>", "a"},
        {"<Node name='b' size='50' scale='0'><Button/></Node>", "a"},
        {"<Node name='b' pos='99'><Button/><Node pos='-99' size='9'><TouchArea/></Node></Node>",
         "b"},
        {"<Node name='b' size='50'><Button/><CanvasGroup blocksRaycasts='false'/></Node>", "a"},
        {"<Node name='b' size='50'><Button/><CanvasGroup interactable='false'/></Node>", ""},
        {"<Node name='b' size='50'><Button/><CanvasGroup interactable='false' enabled='false'/>"
         "</Node>",
         "b"},
        {"<Node pos='60' size='9'><RectClip/><Node name='b' size='500'><Button/></Node></Node>",
         "a"},
    };
    for (const auto& [cover, expected] : covers) {
        Node& root =
            BuildAndListen("<Node><Node name='a' size='200'><Button/></Node>" + cover + "</Node>");
        EXPECT_EQ(Tapped(), expected) << cover;
        // The next cover is built into the same engine, so a scene left standing could still catch
        // its tap.
        root.Destroy();
    }
}

TEST_F(WidgetsTest, ASortingOverrideLiftsHitsButNotOutOfAnIsolatingCanvas) {
    Node& root = BuildAndListen(R"(
        <Node>
          <Node name="window"><Canvas/>
            <Node name="lifted" size="200"><Button/><Canvas sortingOrder="21"/></Node></Node>
          <Node name="later" size="200"><Button/></Node>
        </Node>)");
    // The sorting order of 21 has no effect until the override is switched on, so plain tree order
    // decides and the later sibling wins.
    EXPECT_EQ(Tapped(), "later");
    root.Find("lifted")->Require<Canvas>().SetOverrideSorting(true);
    EXPECT_EQ(Tapped(), "lifted");
    // Both buttons have the same size and place, so the lifted one hides the other completely and
    // a single target remains.
    ASSERT_EQ(ReachableTargets().size(), 1u);
    EXPECT_EQ(ReachableTargets()[0].node, root.Find("lifted"));
    // Isolation confines the order of 21 to the window's own content. The window as a whole comes
    // before "later" in the tree, so "later" is on top again.
    root.Find("window")->Require<Canvas>().SetIsolate(true);
    EXPECT_EQ(Tapped(), "later");
}

TEST_F(WidgetsTest, AReleaseElsewhereEndsThePressWithoutAClick) {
    auto& button = BuildAndListen("<Node name='a' size='200'><Button/></Node>").Require<Button>();
    Press({});
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    // The button is 200 wide around the origin, so a release at 400 is well outside it.
    Release({400, 0});
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_EQ(log, "");
}

// A vertical list is nested in a horizontal pager, and the button fills the list's rows, so every
// touch starts on all three. The distance and the axis of the drag decide which of them reacts.
TEST_F(WidgetsTest, ADragGoesToTheScrollerOfItsAxisAndCancelsTheClick) {
    Node& root = BuildAndListen(R"(
        <Node size="1000"><HorizontalScrollSnap content="strip"/>
          <Node name="strip">
            <Node name="list"><ScrollView content="rows"/>
              <Node name="rows" anchor="top" pivot="top" size="1000 3000"><Button/></Node></Node>
            <Node/>
          </Node>
        </Node>)");
    auto& pager = root.Require<HorizontalScrollSnap>();
    auto& list = root.Find("list")->Require<ScrollView>();

    // Ten units are too short to count as scrolling, so the button still gets its click.
    Drag({}, {0, 10});
    // The exchange also empties the log, which lets the check at the end cover all the longer
    // drags at once.
    EXPECT_EQ(std::exchange(log, {}), "rows");

    Drag({}, {0, 300});
    // Taken right after the release, so that the growth measured later comes from inertia and not
    // from the finger.
    const float released = list.Content().Position().y;
    Run(4);
    EXPECT_GT(list.Content().Position().y, released + 100) << "it flings";
    // Returns the list to its top, where y is 0, so that the next drag pulls it past the edge.
    list.SetNormalizedPosition(1);
    Drag({}, {0, -400});
    EXPECT_LT(list.Content().Position().y, 0);
    Run(2);
    EXPECT_NEAR(list.Content().Position().y, 0, 0.01) << "it springs back";
    EXPECT_EQ(pager.CurrentPage(), 0);

    Drag({}, {-100, 0}, 60);
    EXPECT_EQ(pager.CurrentPage(), 0) << "a short slow drag falls back";
    Drag({}, {-400, 0});
    Run(1);
    EXPECT_EQ(pager.CurrentPage(), 1);
    // Pages are 1000 wide, so page 1 rests with the strip moved by exactly -1000.
    EXPECT_EQ(pager.Content().Position().x, -1000);
    EXPECT_EQ(log, "");
}

TEST_F(WidgetsTest, InAGroupTheOldToggleGoesOffBeforeTheNewOneGoesOn) {
    Node& root = Build(R"(<Node name="tabs"><ToggleGroup/>
                            <Node name="a" pos="-200 0" size="200"><Toggle group="tabs" isOn="true"/></Node>
                            <Node name="b" size="200"><Toggle group="tabs"/></Node></Node>)");
    for (Toggle* toggle : root.GetAllInChildren<Toggle>()) {
        toggle->ValueChangedEvent.Subscribe(
            &owner, [=, this](bool on) { log += toggle->GetNode().Name() + (on ? "+" : "-"); });
    }
    // The tap at the origin hits b, since a covers -300 to -100. Had the new toggle gone first,
    // the log would read "b+a-", and listeners would see two toggles on at once.
    EXPECT_EQ(Tapped(), "a-b+");
    // Tapping the toggle that is already on neither switches it off nor raises an event.
    EXPECT_EQ(Tapped(), "");
}

TEST_F(WidgetsTest, ASliderClampsItsValue) {
    auto& slider = Build("<Node><Slider max='10'/></Node>").Require<Slider>();
    slider.SetValue(25);
    EXPECT_EQ(slider.Value(), 10);
    // Lowering the maximum pulls the current value down with it: 10 becomes 4 without another
    // SetValue.
    slider.SetMaxValue(4);
    EXPECT_EQ(slider.Value(), 4);
    slider.SetValue(-1);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetsTest, LayoutsFollowTheirContentInTheSameFrame) {
    Node& column = Build(R"(
        <Node size="300 0" pivot="top"><LayoutGroup fitHeight="true" padding="10" spacing="5"/>
          <Node name="back" anchor="stretch"/>
          <Node name="text" anchor="stretch-x"><Label fit="Height" text="a"/></Node>
          <Node name="grid"><LayoutGroup axis="Horizontal" wrapAfter="2" fitWidth="true" fitHeight="true"/>
            <Repeat count="3"><Node name="cell$i" size="50"/></Repeat></Node>
        </Node>)");
    RunFrames();
    const float oneLine = column.Find("text")->Size().y;
    // From the top: padding 10, the text, spacing 5, two grid rows of 50, padding 10. The
    // stretched "back" node adds neither height nor spacing.
    EXPECT_FLOAT_EQ(column.Size().y, 10 + oneLine + 5 + 100 + 10);
    // Cells are numbered from 0, so cell1 is the second of the first row. In a grid of 100 by 100
    // its centre is 25 right of and 25 above the middle; cell2 wraps to the second row.
    EXPECT_EQ(column.Find("cell1")->LocalPosition(), (Vec2{25, 25}));

    column.Find("text")->Require<Label>().SetText("words enough to need a second line");
    column.Find("grid")->SetActive(false);
    RunFrames();
    EXPECT_GT(column.Find("text")->Size().y, 1.5f * oneLine);
    // A hidden child takes its spacing with it, so what remains besides the text is the padding,
    // 10 + 10. The background follows the new height in the same pass.
    EXPECT_FLOAT_EQ(column.Find("back")->Size().y, column.Find("text")->Size().y + 20);
}

TEST_F(WidgetsTest, AnAmountShrinksBelowItsSmallestSizeRatherThanOverflow) {
    Label& label = Build(R"(<Node size="200 60"><Label wrap="false" minFontSize="24"/></Node>)")
                       .Require<Label>();
    label.SetText("1000000000000000000000000000000Inf");
    EXPECT_TRUE(label.Overflows());
    // Shrinking to fit outranks minFontSize here: the unwrapped text has to end up inside the 200
    // by 60 box.
    label.SetShrinkToFit(true);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(WidgetsTest, AnInputFieldTakesWholeCharactersWhileItHasTheFocus) {
    auto& field = Build(R"(<Node size="400"><InputField label="t" characterLimit="3"/>
                             <Node name="t"><Label/></Node></Node>)")
                      .Require<InputField>();
    // The field has no focus yet, so this letter must not arrive.
    GetEngine().TypeText("x");
    Tap(Vec2{});
    // The backspace removes the third letter, the next one takes its place, and the last two
    // exceed the limit of 3. These letters take two bytes each in UTF-8, so counting or deleting
    // by bytes would give another result.
    GetEngine().TypeText("Мир\bяюэ");
    // The field ends at 200, so this tap takes the focus away and the backspace after it changes
    // nothing.
    Tap(Vec2{500, 0});
    GetEngine().TypeText("\b");
    RunFrames();
    EXPECT_EQ(field.Text(), "Мия");
}

TEST_F(WidgetsTest, ParticlesKeepToTheirMaximumAndLiveOutTheirTime) {
    auto& particles = Build(R"(<Node><ParticleSystem sprites="Kit/sparkle" rate="100" loop="true"
                                                     maxParticles="20"/></Node>)")
                          .Require<ParticleSystem>();
    Run(0.5);
    particles.Stop();
    // Half a second at 100 a second would give 50 particles, but the maximum holds them at 20.
    // Stop ends the emission and leaves the living ones, which is why the system still has to play
    // out.
    EXPECT_EQ(particles.ParticleCount(), 20);
    Run(1);
    EXPECT_FALSE(particles.IsPlaying());
}

}
}
