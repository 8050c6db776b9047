// Checks the shipped configuration documents against each other.
#include <set>

#include "bets/bets_config.h"
#include "core/config/config_manager.h"
#include "events/dates/dates_config.h"
#include "events/frozen_girls/frozen_girls_config.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"
#include "rewards/calendar/calendar_config.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/photo_packs/photo_packs_config.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "slot_machine/spin/slot_machine.h"
#include "slot_machine/tournament/tournament_config.h"
#include "support/rules_test.h"

namespace quorral {
namespace {

using locations::StepType;
using locations::photo_chat::ChatManager;
using testing::Contains;

// Collects one member of the items, named by a pointer to member, in a set. Equal values collapse
// there, so ids 1, 2, 2 leave two entries for three items and the sizes differ. An empty list
// passes.
template <class List, class Id>
bool AreUnique(const List& list, Id id) {
    std::set<std::decay_t<decltype(list.front().*id)>> ids;
    for (const auto& item : list) ids.insert(item.*id);
    return ids.size() == list.size();
}

// Compares what the documents say, through Load, with what the running managers make of them. The
// log is searched after each test, so a document that a test causes to be read is also checked for
// misspelt members.
class FeatureConfigTest : public RulesTest {
protected:
    // A misspelt member is only a warning to the game.
    void TearDown() override { EXPECT_FALSE(WasLogged("unknown member")); }

    // The config type names its own document through T::Key, so a call gives only the type.
    template <class T>
    T Load() {
        return Get<ConfigManager>().GetConfig<T>(T::Key);
    }
    // Returns the manager's own list by reference; copy it before changing it. An unknown chat
    // throws, which fails the test with the chat's number instead of following a null pointer.
    const std::vector<int>& MessagesOf(int chatId) {
        const auto* chat = Get<ChatManager>().GetChatData(chatId);
        if (!chat) throw std::out_of_range(fmt::format("No chat {}", chatId));
        return chat->messages;
    }
};

TEST_F(FeatureConfigTest, EveryStepHasAPriceThatFitsAndEveryTrainingAPhoto) {
    const auto rooms = Load<locations::config::LocationsData>().locations;
    const auto& prices = Get<locations::UpgradePriceProvider>();
    int expectedId = 0;
    for (const auto& room : rooms) {
        // Ids must run 1, 2, 3 in document order with no gap. The walkthrough check below depends
        // on it: it takes the first room by position and prices it as room 1.
        EXPECT_EQ(room.id, ++expectedId);
        for (int index = 0; index < std::ssize(room.girls); ++index) {
            const auto& girl = room.girls[index];
            EXPECT_EQ(Get<locations::LocationController>().GetLocationId(girl.id), room.id);
            // The girl's id doubles as her chat's id, and that chat needs exactly one message for
            // each Training step: three trainings, three messages.
            EXPECT_EQ(std::ssize(MessagesOf(girl.id)),
                      std::ranges::count(girl.steps, StepType::Training));
            for (int step = 0; step < std::ssize(girl.steps); ++step) {
                // Prices are looked up by the girl's position in the room and the step's position
                // in her list, both from zero, but by the room's id, which starts at one.
                EXPECT_GT(prices.EvaluatePrice(index, step, room.id), 0);
            }
        }
    }

    // The walkthrough buys a training and a dialog from the first coins.
    const auto& firstSteps = rooms.at(0).girls.at(0).steps;
    EXPECT_EQ(firstSteps.at(0), StepType::Training);
    EXPECT_EQ(firstSteps.at(1), StepType::Dialog);
    // The wallet is still untouched here, so this is the starting money. It has to cover both
    // steps together, not just the dearer one.
    EXPECT_GE(Amount(CurrencyType::Money),
              prices.EvaluatePrice(0, 0, 1) + prices.EvaluatePrice(0, 1, 1));

    const auto phrases = Load<locations::config::Phrases>();
    // One count of zero makes the whole product zero, so a single check covers the three.
    EXPECT_GT(phrases.onClickKeysCount * phrases.idlenessKeysCount * phrases.trainingKeysCount, 0);
}

TEST_F(FeatureConfigTest, EveryPhotoThatCanBeWonBelongsToItsChat) {
    namespace chat = locations::photo_chat::config;
    const auto chats = Load<chat::ChatDataList>();
    EXPECT_TRUE(AreUnique(chats.chats, &chat::ChatData::id));
    // Message ids must differ across all chats, not just inside one, because a message is traced
    // back to its chat by its id alone.
    EXPECT_TRUE(AreUnique(chats.messages, &chat::MessageData::id));
    for (const auto& each : chats.chats) {
        EXPECT_TRUE(Localization::HasTerm(each.name)) << each.name;
        for (const int id : each.messages) {
            EXPECT_TRUE(Get<ChatManager>().GetMessageData(id)) << id;
            // Goes from chat to message and back. A message listed by two chats leads back to one
            // of them, so the check fails for the other.
            EXPECT_EQ(Get<ChatManager>().GetChatFromMessage(id)->id, each.id);
        }
    }

    const auto frozen = Load<events::frozen_girls::config::Girls>();
    std::vector<int> frozenIds;
    for (const auto& girl : frozen.girls) {
        frozenIds.push_back(girl.id);
        for (const auto& photo : girl.photos) {
            // These girls share a single chat, so each photo's message is sought there and not in
            // a chat of the girl's own.
            EXPECT_THAT(MessagesOf(frozen.chatId), Contains(photo.messageId));
            EXPECT_TRUE(photo.value > 0 && photo.value <= girl.maxPoints);
        }
    }
    // Girls 1 and 2 must exist; further girls may be added freely.
    EXPECT_THAT(frozenIds, testing::IsSupersetOf({1, 2}));

    namespace tournament = slot_machine::tournament;
    int expectedPlace = 0;
    for (const auto& place : Load<tournament::config::Tournament>().rewards) {
        EXPECT_EQ(place.place, ++expectedPlace);
        for (const auto& reward : place.rewards) {
            if (reward.type != tournament::RewardType::Photo) continue;
            auto firstMessages = MessagesOf(reward.chatId);
            // A photo reward must give the opening messages of its chat, in order: from 11, 12, 13
            // it may give 11, 12 but not 12, 13. The list was copied above, so cutting it leaves
            // the manager's data alone.
            firstMessages.resize(reward.messages.size());
            EXPECT_EQ(reward.messages, firstMessages);
        }
    }
}

TEST_F(FeatureConfigTest, EveryCombinationFitsAtTheLargestBet) {
    using namespace slot_machine;
    constexpr int Count = SlotMachineItemsCount, LargestBet = 50;
    // Reads the code as three digits in base Count, which visits every combination once. With a
    // Count of 5, code 38 would give items 3, 2 and 1.
    for (int code = 0; code < Count * Count * Count; ++code) {
        const Combination combination{SlotMachineItem(code % Count),
                                      SlotMachineItem(code / Count % Count),
                                      SlotMachineItem(code / Count / Count)};
        const int multiplier = Get<SlotMachine>().GetMultiplier(combination);
        // Divides the limit instead of multiplying the payout, so the check itself can't overflow.
        // At a bet of 50 the multiplier may reach 42,949,672.
        EXPECT_LE(multiplier, std::numeric_limits<int>::max() / LargestBet);
        // Three of a kind must pay, except three Attacks; mixed combinations may pay nothing.
        if (combination == Triple(combination[0]) && combination[0] != SlotMachineItem::Attack) {
            EXPECT_GT(multiplier, 0) << EnumName(combination[0]);
        }
    }
}

TEST_F(FeatureConfigTest, BetsHaveTheirTeamsAndGirlsOfTheLocations) {
    const auto teams = Load<bets::config::Teams>();
    for (const auto& pool : {teams.normalTeams, teams.premiumTeams}) {
        EXPECT_GE(pool.size(), 2u);
        // Uniqueness is asked within a pool, so the normal and premium teams may share an id.
        EXPECT_TRUE(AreUnique(pool, &bets::config::Team::id));
        for (const auto& team : pool) EXPECT_TRUE(Localization::HasTerm(team.name)) << team.name;
    }
    for (const auto& girl : Load<bets::config::Girls>().girls) {
        // The bets document repeats the girl's location, which must match the one the locations
        // document gives her.
        EXPECT_EQ(Get<locations::LocationController>().GetLocationId(girl.id), girl.locationId);
    }
    for (const auto& bet : Load<bets::config::Bets>().bets) {
        EXPECT_TRUE(bet.minCoefficient > 0 && bet.minCoefficient <= bet.maxCoefficient);
    }
}

TEST_F(FeatureConfigTest, TheSideFeaturesHaveWhatTheirRulesCountOn) {
    using secret_room::CoachType;
    for (const auto type : {CoachType::Nurse, CoachType::Coach, CoachType::Analytic}) {
        const auto* coach = Get<secret_room::CoachesBonusManager>().GetCoach(type);
        EXPECT_TRUE(coach && coach->MaxLevel() > 0) << EnumName(type);
    }
    for (const auto& girl : Load<events::dates::config::GirlsConfig>().girls) {
        // The size is tested first because back() on an empty list is undefined.
        EXPECT_TRUE(girl.steps.size() >= 2 && !girl.steps.back().rewards.empty()) << girl.id;
    }

    const auto calendar = Load<rewards::calendar::config::Calendar>();
    EXPECT_EQ(calendar.dailyRewards.size(), 7u);
    EXPECT_FALSE(calendar.monthlyRewards.empty());
    for (const int id : calendar.weeklyPuzzles) {
        const auto* puzzle = Get<rewards::puzzles::PuzzleManager>().GetPuzzle(id);
        // Stops the test here, since the next check follows the pointer.
        ASSERT_TRUE(puzzle) << id;
        EXPECT_EQ(std::set(puzzle->order.begin(), puzzle->order.end()).size(),
                  puzzle->order.size());
    }

    int percent = 0;
    for (const auto& sector : Load<rewards::daily_bonus::config::DailyBonusData>().rewards) {
        percent += sector.probability;
    }
    // The sectors are shares of one wheel turn and must add up to exactly 100.
    EXPECT_EQ(percent, 100);

    const auto packs = Load<rewards::photo_packs::config::PhotoPacks>().packs;
    EXPECT_TRUE(AreUnique(packs, &rewards::photo_packs::config::PhotoPack::id));
    for (const auto& pack : packs) EXPECT_FALSE(pack.cards.empty()) << pack.id;
}

}
}
