/*
 * Registers the component types of two events, dates and frozen girls, through one public function
 * that calls a private one for each. Types in the lists are passed without a name, while the
 * others come with a string of their own. Each helper opens its event's namespace only inside its
 * own body, so the short names of one event are not looked up in the other's list.
 */
#include "events/components.h"

#include "events/dates/dates_button.h"
#include "events/dates/result_windows.h"
#include "events/dates/room_companions.h"
#include "events/frozen_girls/board_game_view.h"
#include "events/frozen_girls/frozen_girls_button.h"
#include "events/frozen_girls/frozen_location_view.h"

namespace quorral::events {
namespace {

void RegisterDates() {
    using namespace dates;
    RegisterComponents<DatesButtonLocker, DatesUnlockConditionWindow, RoomController, RosesView,
                       BubbleController, DatesTutorialController, CupsController, CupItemView>();
    RegisterComponents<GirlsController, GirlController, GirlAnimationController>();
    RegisterComponents<FinalView, TouchHandler, ParticlesPoolController, CurtainAnimation,
                       ClothesFlyAnimation, Fader>();
    RegisterComponents<GirlsEventWinWindow, GirlsEventLoseWindow>();
    // These four type names are general, so a prefix sets their registered names apart:
    // ProgressBar goes in as DatesProgressBar.
    RegisterComponent<ProgressBar>("DatesProgressBar");
    RegisterComponent<ProgressItem>("DatesProgressItem");
    RegisterComponent<RewardsView>("DatesRewardsView");
    RegisterComponent<RewardItemView>("DatesRewardItemView");
}

void RegisterFrozenGirls() {
    using namespace frozen_girls;
    RegisterComponents<FrozenGirlsButton, DiceBoardNotificationWatcher, FrozenLocationView,
                       FrozenGirlView, Thermometer>();
    RegisterComponents<BoardGameView, Board, Tile, DiceButton, DiceFace>();
    RegisterComponent<CurrencyView>("FrozenGirlsCurrencyView");
    RegisterComponent<Pin>("BoardPin");
    RegisterComponent<RewardAnimation>("BoardRewardAnimation");
}

}

void RegisterEventsComponents() {
    RegisterDates();
    RegisterFrozenGirls();
}

}
