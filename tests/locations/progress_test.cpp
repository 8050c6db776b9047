/*
 * Checks the rules behind the locations without a running game: step progress, upgrade prices,
 * dialog rewards and chat messages. Each test builds its model from a small configuration written
 * here, calls it directly and compares counts, ids and raised events. LocationController takes
 * saved locations as its second argument, and the saved ones win over the configuration. The chat
 * tests share a fixture whose single chat starts with no messages delivered.
 */
#include "locations/chat/chat_manager.h"
#include "locations/dialogs/reward_manager.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"
#include "support/rules_test.h"

namespace quorral::locations {
namespace {

using enum StepType;
using photo_chat::ChatManager;
using photo_chat::Message;
using testing::ElementsAre;
using testing::Field;

// Girl 5 is in both locations, and in the second she has no steps. This lets the tests see which
// location an id resolves to, and that an empty girl does not hold up progress.
config::LocationsData TwoLocations() {
    return {.formula = {},
            .locations = {{1, {{5, {Training, Dialog, Training}}, {6, {Dialog}}}},
                          {2, {{7, {Training}}, {5, {}}}}}};
}

using LocationProgressTest = RulesTest;

TEST_F(LocationProgressTest, CountsStepsByKindUntilTheLocationIsComplete) {
    LocationController controller(TwoLocations(), {});
    const EventCounter upgrades(controller.UpgradeCompletedEvent);
    controller.CompleteStep(0, 0);
    controller.CompleteStep(0, 1);
    // Repeating a step raises the event again but does not count again: three events, two
    // completed steps.
    controller.CompleteStep(0, 1);

    EXPECT_EQ(upgrades.count, 3);
    EXPECT_EQ(controller.GetStepsCount(0, Training), 2);
    EXPECT_EQ(controller.CountCompletedSteps(Training, 0), 1);
    EXPECT_EQ(controller.CountTotalCompletedSteps(0), 2);
    EXPECT_EQ(controller.GetGirlIndex(6), 1);
    // Girl 7 is configured only in location 2, and indexes are looked up in the current location.
    EXPECT_EQ(controller.GetGirlIndex(7), -1);
    // Of the two locations that have girl 5, the first is the answer.
    EXPECT_EQ(controller.GetLocationId(5), 1);
    EXPECT_THROW(controller.GetLocationId(99), std::out_of_range);
    EXPECT_THROW(controller.GetGirlsCount(2), std::out_of_range);

    controller.CompleteStep(0, 2);
    // The first girl is finished, but the dialog of girl 6 is still open.
    EXPECT_FALSE(controller.CheckLocationCompletion());
    controller.CompleteStep(1, 0);
    EXPECT_TRUE(controller.CheckLocationCompletion());
}

TEST_F(LocationProgressTest, SwitchingKeepsProgressAndIgnoresAnUnknownLocation) {
    LocationController controller(TwoLocations(), {});
    const EventCounter switches(controller.LocationSwitchedEvent);
    controller.CompleteStep(0, 0);
    controller.SwitchLocation(2);
    controller.CompleteStep(0, 0);
    // Location 3 is not configured, so 2 stays current and stays saved. The event is raised all
    // the same, which is why the count below is three for the calls with 2, 3 and 1.
    controller.SwitchLocation(3);
    EXPECT_EQ(controller.CurrentLocationId(), 2);
    EXPECT_EQ(Get<DataSaver>().GetData("CurrentLocationId", 0), 2);

    controller.SwitchLocation(1);
    EXPECT_EQ(switches.count, 3);
    EXPECT_EQ(controller.MaxLocationId(), 2);
    EXPECT_EQ(controller.CountLocationCompletedSteps(1), 1);
    // Location 1 is in the list with one of its four steps done, and the higher id comes first
    // although location 1 is current again.
    EXPECT_THAT(controller.GetCompletedLocations(),
                ElementsAre(Field(&Location::id, 2), Field(&Location::id, 1)));
}

TEST_F(LocationProgressTest, ASavedLocationIsNotReshapedByTheConfiguration) {
    // The saved location has one girl with one finished step. Neither the other two steps of girl
    // 5 nor girl 6 is merged in from the configuration, so it counts as complete.
    const LocationController controller(TwoLocations(), {{1, {{5, {{Training, true}}}}}});
    EXPECT_EQ(controller.GetStepsCount(0), 1);
    EXPECT_TRUE(controller.CheckLocationCompletion());
}

TEST(UpgradePriceTest, FillsTheFormulaAndRefusesWhatDoesNotFit) {
    const UpgradePriceProvider prices({"{0}*({1}+1)+{2}", {100, 2'000'000'000}});
    // The first argument picks the price from the table: 100*(2+1)+3 = 303. Indexes outside the
    // table, -1 and 2 here, cost 0.
    EXPECT_EQ(prices.EvaluatePrice(0, 2, 3), 303);
    EXPECT_EQ(prices.EvaluatePrice(-1, 2, 3), 0);
    EXPECT_EQ(prices.EvaluatePrice(2, 2, 3), 0);
    // 2,000,000,000*(1+1)+1 does not fit a 32-bit int, and it must throw rather than wrap into a
    // wrong price.
    EXPECT_THROW(prices.EvaluatePrice(1, 1, 1), std::overflow_error);
}

TEST(DialogRewardTest, TargetsAndRewardsGrowWithTheIteration) {
    const dialogs::RewardManager rewards;
    EXPECT_EQ(rewards.GetTargetValue(3), 22);
    EXPECT_EQ(rewards.GetRewardValue(3), 15);
    EXPECT_EQ(rewards.GetValueIncrement(dialogs::AnswerReaction::Best), 3);
    // A value that is no known reaction earns nothing.
    EXPECT_EQ(rewards.GetValueIncrement(static_cast<dialogs::AnswerReaction>(-1)), 0);
}

class ChatModelTest : public EngineTest {
protected:
    static auto Ids(const std::vector<Message>& messages) {
        std::vector<int> ids;
        for (const auto& message : messages) ids.push_back(message.id);
        return ids;
    }

    ChatManager chat{{.chats = {{1, "", "", false, {10, 11, 12}}},
                      .messages = {{10, false, "", ""}, {11, false, "", ""}, {12, true, "", ""}}},
                     {}};
};

TEST_F(ChatModelTest, AChatIsInConfiguredOrderAndTheWholeListNewestFirst) {
    // The second argument is a position in the chat, not a message id: 2 means message 12 and 0
    // means message 10.
    chat.AddMessage(1, 2);
    chat.AddMessage(1, 0);
    Run(1);
    chat.AddMessage(1, 1);
    EXPECT_THAT(Ids(chat.GetMessagesFromChat(1)), ElementsAre(10, 11, 12));
    // Message 11 came later and leads. Messages 12 and 10 share one moment and keep the order in
    // which they were added.
    EXPECT_THAT(Ids(chat.GetMessages()), ElementsAre(11, 12, 10));
}

TEST_F(ChatModelTest, ReadingAndUnlockingAreIndependent) {
    chat.AddMessage(1, 2);
    EXPECT_EQ(chat.UnreadCount(), 1);
    chat.ReadMessage(12);
    EXPECT_EQ(chat.UnreadCount(), 0);
    // Reading clears the unread count but leaves a special message locked.
    EXPECT_TRUE(chat.GetMessage(12)->locked);
    chat.UnlockSpecialMessages(12);
    EXPECT_FALSE(chat.GetMessage(12)->locked);
}

TEST_F(ChatModelTest, UnknownIdsAddNothingAndRepeatsAreTheCallersChoice) {
    const EventCounter added(chat.UnreadMessageEvent), read(chat.ReadMessageEvent);
    chat.AddMessage(1, -1);
    chat.AddMessage(1, 3);
    chat.AddMessage(9, 0);
    chat.ReadMessage(10);
    chat.UnlockSpecialMessages(12);
    // The event is raised even for the three calls that add nothing, so a listener cannot take it
    // as proof of a new message.
    EXPECT_EQ(added.count, 3);
    EXPECT_EQ(read.count, 0);
    EXPECT_TRUE(chat.GetMessages().empty());

    EXPECT_TRUE(chat.AddMessageOnce(1, 0));
    EXPECT_FALSE(chat.AddMessageOnce(1, 0));
    chat.AddMessage(1, 0);
    EXPECT_THAT(Ids(chat.GetMessages()), ElementsAre(10, 10));
}

}
}
