/*
 * Builds the frozen-girls services and the dates manager, as the last build step before the
 * notifications and the start of saving. The frozen-girls state depends on the main tutorial, the
 * dates' girls on the dates tutorial.
 */
#include "app/services/build_steps.h"
#include "events/dates/room_event_manager.h"
#include "events/frozen_girls/dice_manager.h"
#include "events/frozen_girls/frozen_girls_manager.h"

namespace quorral::app::services {
namespace {

using namespace events;

constexpr int DefaultDiceAmount = 10;
constexpr int DefaultHairdryersAmount = 35;

frozen_girls::FrozenGirlsEventWallet NewEventWallet() {
    using enum frozen_girls::FrozenGirlsEventCurrencyType;
    frozen_girls::FrozenGirlsEventWallet wallet;
    wallet.SetCurrency(Dice, DefaultDiceAmount);
    wallet.SetCurrency(Hairdryer, DefaultHairdryersAmount);
    return wallet;
}

/// The dates keep their progress by their own tutorial, not by the main one.
std::vector<dates::Girl> SavedDatesGirls() {
    using Girls = std::vector<dates::Girl>;
    // An empty list stands both for an unfinished tutorial and for a save without girls, so the
    // caller cannot tell the two apart.
    if (!ManagersHolder::GetManager<TutorialManager>().IsCompleted(tutorial::Dates)) return {};
    return SaveSystem().GetDataSaveContainer<Girls>().value_or(Girls());
}

}

void BuildEvents() {
    using namespace frozen_girls;
    // The event has a wallet of its own, apart from QuorralWallet, and it starts with 10 dice and
    // 35 hairdryers when there is no saved one to use.
    AddObject<FrozenGirlsEventWallet>(Saved<FrozenGirlsEventWallet>().value_or(NewEventWallet()));
    AddObject<FrozenGirlsManager>(Config<frozen_girls::config::Girls>(),
                                  SavedOrNew<std::vector<FrozenGirlProgress>>());
    AddComponent<DiceManager>(SavedOrNew<DiceManager::DiceContainer>());
    AddComponent<dates::RoomEventManager>(SavedDatesGirls());
}

}
