/*
 * Registers the component types of the bets screens in one call, and GirlView on its own, since it
 * goes under the explicit name BetGirlView.
 */
#include "bets/components.h"

#include "bets/page/bets_menu.h"
#include "bets/page/bets_view.h"
#include "bets/placing/bet_girls_selection_window.h"
#include "bets/placing/place_bet_window.h"

namespace quorral::bets {

void RegisterBetsComponents() {
    RegisterComponents<BetsView, BetView, PlayerBetView, PlayerGirlView, BetButtonLocker,
                       BetsTutorialButton, BetsNotificationWatcher, PlaceBetWindow, GirlButton,
                       BetGirlsSelectionWindow>();
    RegisterComponent<GirlView>("BetGirlView");
}

}
