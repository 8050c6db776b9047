/*
 * Skeleton graphics are built from markup and drawn into a recorder, so the tests can check sprite
 * names and places without a screen. Record draws once into a fixed area and returns what was
 * drawn. Animation is checked through the completion event while time is run forward.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/host/host.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::Not;

// Keeps quads only and ignores every other drawing call.
class QuadRecorder : public DrawList {
public:
    void Quad(const Sprite& sprite, const Rect& rect, const Rect&, const Paint& paint) override {
        // Name and place are added together, so the same index in both lists means the same quad.
        sprites.push_back(sprite.Name());
        // Stores the box around the transformed quad, so places can be compared even when a part
        // is turned.
        places.push_back(paint.transform.Bounds(rect));
    }
    void Triangles(const Sprite&, std::span<const SpriteVertex>, const Paint&) override {}
    void Text(const TextLayout&, Vec2, const Paint&) override {}
    void SetClip(const Rect&) override {}
    void BeginMask() override {}
    void EndMask() override {}
    void PopMask() override {}

    std::vector<std::string> sprites;
    std::vector<Rect> places;
};

class SkeletonGraphicTest : public EngineTest {
protected:
    // The attributes are pasted into the markup, so a bad one surfaces as a TemplateError from
    // Build.
    SkeletonGraphic& Make(const std::string& attributes) {
        return Build("<Node><SkeletonGraphic " + attributes + "/></Node>")
            .Require<SkeletonGraphic>();
    }

    static QuadRecorder Record(SkeletonGraphic& graphic) {
        QuadRecorder recorder;
        // The area is 450 wide and starts at 0, so a centred figure has its middle at 225 and its
        // feet at 0.
        graphic.Draw(recorder, {{0, 0}, {450, 2000}}, {});
        return recorder;
    }
};

TEST_F(SkeletonGraphicTest, FrozenPadlockWaitsThenCompletesOnce) {
    auto& padlock =
        Make(R"(skeleton="padlock" startingAnimation="unlock" startingLoop="false" freeze="true")");
    std::vector<std::string> completed;
    padlock.CompletedEvent.Subscribe(&padlock,
                                     [&](const std::string& name) { completed.push_back(name); });
    Run(2);
    // Frozen from the start, the animation must make no progress, however long it waits.
    EXPECT_TRUE(completed.empty());
    padlock.SetFrozen(false);
    Run(3);
    // Without looping, the one completion must not be repeated in the rest of the run.
    EXPECT_THAT(completed, testing::ElementsAre("unlock"));
}

TEST_F(SkeletonGraphicTest, StandsAtTheBottomAndHidesOuterwearByGroup) {
    auto& girl = Make(R"(skeleton="date1" hiddenSlots="cap")");
    const QuadRecorder dressed = Record(girl);
    EXPECT_NEAR(dressed.places.front().min.y, 0, 1);
    EXPECT_NEAR(dressed.places.front().Center().x, 225, 1);
    EXPECT_THAT(dressed.sprites, Each(Not(ContainsRegex("cap[0-9]"))));
    // Makes sure that sleeves are drawn at all; otherwise their absence after hiding the jacket
    // would prove nothing.
    EXPECT_THAT(dressed.sprites, testing::Contains(ContainsRegex("sleeve")));

    girl.SetSlotHidden("jacket", true);
    // Hiding the one name "jacket" takes the sleeves and cuffs with it.
    EXPECT_THAT(Record(girl).sprites, Each(Not(ContainsRegex("jacket|sleeve|cuff"))));
    girl.SetSlotHidden("jacket", false);
    // Compares the whole list, so the parts must also return in their old drawing order.
    EXPECT_EQ(Record(girl).sprites, dressed.sprites);
}

TEST_F(SkeletonGraphicTest, EveryBakedSkeletonLoadsWithItsSprites) {
    auto& graphic = Make("");
    const auto files = GetHost().assets.List("skeletons");
    // An empty list would let the loop pass without testing anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Cuts off the folder and the extension. In "skeletons/padlock.x" the slash is at 9, so
        // start is 10, and the dot at 17 leaves the seven letters of "padlock".
        const std::size_t start = file.find('/') + 1;
        graphic.SetSkeleton(file.substr(start, file.rfind('.') - start));
        EXPECT_FALSE(Record(graphic).sprites.empty()) << file;
    }
    EXPECT_THROW(Make(R"(skeleton="nobody")"), TemplateError);
}

}
}
