// The whole game's state across quitting and starting again.
#include "bets/bets_manager.h"
#include "core/save/data_save_system.h"
#include "core/shop/packs_manager.h"
#include "events/dates/room_event_manager.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "events/frozen_girls/frozen_girls_manager.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location_controller.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "slot_machine/tournament/tournament_manager.h"
#include "support/rules_test.h"

namespace quorral {
namespace {

using locations::LocationController;
using slot_machine::tournament::TournamentManager;

constexpr auto RosesType = "RosesManager.RosesContainer";
constexpr auto DatesType = "List<GirlsEvent.Manager.Girl>";

// Compares the save container by container as JSON text, so no test needs to know a container's
// fields. This works only while PlayEveryFeature changes each container: one left as a new game
// makes it would look the same whether it was loaded or started over.
class SavedStateTest : public RulesTest {
protected:
    /// Each container's JSON, by its type.
    using State = std::map<std::string, std::string>;

    // Asks the save system for the live state instead of reading the file. The map sorts by type
    // and holds one entry for each, so the order of the save is lost here, and a second container
    // of the same type would overwrite the first.
    State Snapshot() {
        State state;
        for (const auto& object : Get<DataSaveSystem>().TakeSnapshot().containers) {
            state[object.type] = object.value.ToJson();
        }
        return state;
    }

    /// Leaves a mark in every container, and reaches the second venue unless told otherwise.
    void PlayEveryFeature(bool reachTheSecondVenue = true) {
        using namespace events;
        using namespace rewards;
        Pass(Minutes(5));
        SetAmount(CurrencyType::Money, BigInt::Pow(10, 30));
        SetAmount(CurrencyType::Energy, 3);
        SetAmount(CurrencyType::Roses, 2);
        Get<LocationController>().CompleteStep(0, 0);
        if (reachTheSecondVenue) Get<LocationController>().SwitchLocation(2);
        Get<locations::photo_chat::ChatManager>().AddMessage(1, 2);
        Get<daily_bonus::DailyBonusManager>().MakeAttempt();
        Get<bets::BetsManager>().PlaceBet(1, 1, {1, reachTheSecondVenue ? 4 : 2});
        Get<PacksManager>().GetPack(StarterPack::Id)->SetAvailable(true);
        Get<PacksManager>().GetPack(WinterTournamentPack::Id)->SetAvailable(true);
        Get<puzzles::PuzzleManager>().PlacePieces({2}, 3);
        Get<calendar::CalendarManager>().IncreaseIndex();
        Get<secret_room::CoachesBonusManager>().ActivateFreeBonus(secret_room::CoachType::Coach);
        Get<secret_room::CoachesBonusManager>().GetCoach(1).UpgradeLevel();
        // These 12 points are counted on by the relaunch test, which adds 500 and expects 512.
        Get<TournamentManager>().IncreaseCurrentPlayerPoints(12);
        auto& photoPacks = Get<photo_packs::PhotoPackManager>();
        // The id is taken from the packs active at the moment, so no fixed pack is assumed; at(0)
        // throws if there are none.
        photoPacks.CompleteStep(photoPacks.GetActivePacks().at(0).id);
        Get<frozen_girls::FrozenGirlsEventWallet>().SetCurrency(
            frozen_girls::FrozenGirlsEventCurrencyType::Dice, 0);
        Get<frozen_girls::FrozenGirlsManager>().AddPoints(2, 17);
        Get<dates::RoomEventManager>().ActivateResetTimer(3);
        RunStep();
    }

    /// The types of the containers that a relaunch brings back as they were.
    std::vector<std::string> KeptByARelaunch() {
        const State before = Snapshot();
        RestartGame();
        RunStep();
        std::vector<std::string> kept;
        // Goes through the types in alphabetical order, not in the order of the save. A type that
        // appears only after the restart makes at() throw, while one that has disappeared is just
        // left out of the result.
        for (const auto& [type, json] : Snapshot()) {
            if (before.at(type) == json) kept.push_back(type);
        }
        return kept;
    }
};

TEST_F(SavedStateTest, TheSaveHoldsItsSeventeenObjectsInOrder) {
    std::vector<std::string> types;
    // Reads the list itself, because Snapshot's map would sort the types and hide a changed order.
    for (const auto& object : Get<DataSaveSystem>().TakeSnapshot().containers) {
        types.push_back(object.type);
    }
    EXPECT_THAT(types,
                testing::ElementsAre(
                    "DataSaver", "QuorralWallet", "EnergyManager.EnergyContainer", RosesType,
                    "List<Locations.Location>", "List<PhotoChat.Message>", "BetsManager.Bets",
                    "List<Pack>", "List<PuzzleProgress>", "CalendarManager.CalendarSaveContainer",
                    "CoachesBonusManager.CoachesBonusData", "TournamentData", "List<PackProgress>",
                    "FrozenGirlsEventWallet", "List<FrozenGirlProgress>",
                    "DiceManager.DiceContainer", DatesType));
}

TEST_F(SavedStateTest, EveryContainerSurvivesARelaunchUnchanged) {
    // Without this the dates would start over at the relaunch. The restart comes before the fresh
    // snapshot, so that what differs later is due to the play and not to this flag.
    SetTutorialCompleted(tutorial::Dates, true);
    RestartGame();
    const State fresh = Snapshot();
    PlayEveryFeature();
    const State played = Snapshot();
    // Guards the comparison below: a container that the play left alone would equal its fresh
    // state and pass even if it had not been loaded at all.
    for (const auto& [type, json] : played) EXPECT_NE(json, fresh.at(type)) << type;

    RestartGame();
    EXPECT_EQ(Snapshot(), played);
    EXPECT_EQ(Get<LocationController>().CurrentLocationId(), 2);

    // Only a player who is still one record with the list's entry can climb it.
    Get<TournamentManager>().IncreaseCurrentPlayerPoints(500);
    // The 12 points from before the relaunch and the 500 added now make 512. Places count from 0,
    // so the front of the list is place 0.
    EXPECT_EQ(Get<TournamentManager>().Players().front().points, 512);
    EXPECT_EQ(Get<TournamentManager>().CurrentPlayerPlace(), 0);
}

TEST_F(SavedStateTest, UntilBothOpeningTutorialsAreDoneOnlyTheRosesAndTheDatesAreKept) {
    // A player who has not finished them has not reached the second venue either.
    const auto leaveUnfinished = [&](const char* id) {
        SetTutorialCompleted(id, false);
        PlayEveryFeature(false);
    };
    // One unfinished tutorial is enough to discard the progress. Each pass marks its own as done
    // again at the end, so the second pass tests the slot machine's alone.
    for (const auto* unfinished : {tutorial::Start, tutorial::SlotMachine}) {
        leaveUnfinished(unfinished);
        EXPECT_THAT(KeptByARelaunch(), testing::ElementsAre(RosesType));
        // The play had set 10^30; 410000 is what a new game starts with.
        EXPECT_EQ(Amount(CurrencyType::Money), 410000);
        EXPECT_EQ(Get<LocationController>().MaxLocationId(), 1);
        SetTutorialCompleted(unfinished, true);
    }

    // With their own tutorial done the dates are kept although an opening one is unfinished, so
    // the two conditions are independent.
    SetTutorialCompleted(tutorial::Dates, true);
    leaveUnfinished(tutorial::Start);
    EXPECT_THAT(KeptByARelaunch(), testing::UnorderedElementsAre(RosesType, DatesType));
}

TEST_F(SavedStateTest, TheDatesStartOverUntilTheirOwnTutorialIsDone) {
    PlayEveryFeature();
    // The save has 17 containers, and all but the dates come back: 17 - 1 = 16.
    EXPECT_THAT(KeptByARelaunch(),
                testing::AllOf(testing::SizeIs(16), testing::Not(testing::Contains(DatesType))));
}

TEST_F(SavedStateTest, AnUpgradeAndAWheelSpinAreSavedInTheirOwnFrame) {
    const auto saves = [this](auto change) {
        // Lets writes that are already due happen first, so that they are not counted as caused by
        // the change.
        RunStep();
        const int before = host.Memory().writeCount;
        change();
        RunFrames(1);
        return host.Memory().writeCount > before;
    };
    // The control case: if an idle frame wrote as well, the two checks below would prove nothing.
    EXPECT_FALSE(saves([] {}));
    EXPECT_TRUE(saves([] { Get<LocationController>().CompleteStep(0, 0); }));
    EXPECT_TRUE(saves([] { Get<rewards::daily_bonus::DailyBonusManager>().MakeAttempt(); }));
}

TEST_F(SavedStateTest, AnalyticsEventsCarryTheCurrentLocationsProgress) {
    Get<LocationController>().SwitchLocation(2);
    Get<LocationController>().CompleteStep(1, 0);
    // Sent without parameters, so the values found under the event were added from the location's
    // state and not by this call.
    Get<AnalyticsManager>().SendCustomEvent("probe");
    EXPECT_THAT(Reported("probe", "id_2"), testing::ElementsAre("5"));
    EXPECT_THAT(Reported("probe", "level_2"), testing::ElementsAre("1"));
}

}
}
