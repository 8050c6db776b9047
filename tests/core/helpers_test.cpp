/*
 * Pins down small shared helpers: calendar weeks, weighted and shuffled picks, digit checks,
 * stored and blurred textures, and the animated switch. The pure helpers are called directly,
 * while the texture and switch tests start a game first, because they work with its sprites,
 * services and frames.
 */
#include "core/screen/texture_blur.h"
#include "core/util/date_time_extensions.h"
#include "core/util/list_extensions.h"
#include "core/util/persistent_texture_loader.h"
#include "core/util/string_extensions.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace quorral {
namespace {

using HelpersTest = GameTest;

TEST_F(HelpersTest, WeeksRunFromSundayAndOffersTurnAtNoon) {
    const DateTime monday(2027, 3, 8, 12);
    for (const DateTime date :
         {DateTime(2027, 3, 7), DateTime(2027, 3, 8, 23, 59), DateTime(2027, 3, 13)}) {
        EXPECT_EQ(StartOfWeek(date, DayOfWeek::Monday), monday);
    }
    // At 08:00 on Monday that day's noon is still ahead, yet asking for the same weekday gives the
    // next week.
    EXPECT_EQ(GetNextDate(monday.AddHours(-4), DayOfWeek::Monday), monday.AddDays(7));
    EXPECT_EQ(GetNextDate(monday, DayOfWeek::Tuesday), monday.AddDays(1));
}

TEST_F(HelpersTest, TheWeightedDrawTakesTheFirstSumThatReachesTheRoll) {
    const std::vector weights{0, 2, 0, 1};
    // The running sums are 0, 2, 2, 3: a roll of 0 picks index 0 despite its zero weight, and a
    // roll of 4 exceeds the total, so there is no index.
    const std::optional<int> expected[] = {0, 1, 1, 3, std::nullopt};
    for (int roll = 0; roll < 5; ++roll) EXPECT_EQ(WeightedIndex(weights, roll), expected[roll]);
}

TEST_F(HelpersTest, AShuffleDrawsOnceFewerThanItHasElements) {
    // The copy replays the draws, from the back of the list; equal values afterwards prove that
    // Shuffle took exactly two.
    RandomGenerator twin = Random();
    std::vector list{1, 2, 3};
    Shuffle(list);
    std::vector expected{1, 2, 3};
    std::swap(expected[2], expected[twin.Range(0, 3)]);
    std::swap(expected[1], expected[twin.Range(0, 2)]);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(Random().Value(), twin.Value());
}

TEST_F(HelpersTest, DigitsOfAnyScriptAreNumeric) {
    for (const char* text : {"", "09", "٣９"}) EXPECT_TRUE(IsNumeric(text)) << text;
    for (const char* text : {" 1", "1.5", "я", "\xE0"}) EXPECT_FALSE(IsNumeric(text)) << text;
}

TEST_F(HelpersTest, APhotoComesBackAtItsOwnSizeAndABlurAtTheServices) {
    StartGame();
    const Sprite sprite = Sprite::Get("Kit/bar");
    PersistentTextureLoader::SetTexture("photo", sprite);
    EXPECT_EQ(PersistentTextureLoader::GetTexture("photo").PixelSize(), sprite.PixelSize());
    EXPECT_THROW(PersistentTextureLoader::GetTexture("other"), std::runtime_error);

    Sprite blurred = Get<TextureBlur>().BlurTexture(sprite);
    EXPECT_EQ(blurred.PixelSize(), Vec2::Uniform(256));
    PersistentTextureLoader::SetTexture("photo", blurred);
    EXPECT_TRUE(TakeError("SetTexture"));
    // Releasing also empties the caller's own sprite.
    Get<TextureBlur>().ReleaseTexture(blurred);
    EXPECT_FALSE(blurred);
}

TEST_F(HelpersTest, ASwitchTurnsRoundFromWhereItsHandleIs) {
    StartGame();
    const Node& node = Build(R"(
        <Node name="switch" size="200 100">
          <Toggle/><ToggleSwitch toggle="switch" handleRect="handle"/>
          <Node name="handle" anchor="stretch-left"/>
        </Node>)");
    const auto position = [&] { return node.Find("handle")->AnchorMin().x; };
    Tap(node);
    Run(0.2);
    Tap(node);
    // The second tap comes in mid-move; a handle that had jumped to an end would stand at 0 or 1
    // here.
    EXPECT_THAT(position(), testing::AllOf(testing::Gt(0.3f), testing::Lt(1.f)));
    Run(0.6);
    EXPECT_EQ(position(), 0);
}

}
}
