/*
 * Hands the component classes of the coaches' room, the dossier and rock-paper-scissors to the
 * registry that templates draw on. It has to run before a template that uses one of them is built,
 * and a new component needs an entry here.
 */
#include "secret_room/components.h"

#include "secret_room/coaches/coaches_room_tutorial.h"
#include "secret_room/coaches/coaches_room_view.h"
#include "secret_room/dossier/dossier_windows.h"
#include "secret_room/room_entry.h"
#include "secret_room/rps/rps_selection_window.h"
#include "secret_room/rps/rps_window.h"

namespace quorral::secret_room {

void RegisterSecretRoomComponents() {
    RegisterComponents<KeysProgressView, CoachesRoomButton, CoachesRoomNotificationWatcher>();
    RegisterComponents<CoachesRoomView, CoachView, CoachesRoomUpgradePanel, BonusInfoPanel,
                       FreeActivationButton, CoachesRoomTutorial>();
    RegisterComponents<dossier::DossierWindow, dossier::DossierPhotoViewWindow,
                       dossier::DossierTabView, dossier::DossierCoachView,
                       dossier::DossierPhotoView>();
    RegisterComponents<rps::RPSSelectionWindow, rps::RPSGirlSelectionView, rps::RPSWindow,
                       rps::GirlCardView, rps::RPSRewardView, rps::StepsProgressView,
                       rps::StepPoint, rps::FailContentView, rps::WinContentView>();
    // These three are registered under names that differ from their classes. Templates refer to
    // the string, so it must stay the same even if the class is renamed.
    RegisterComponent<rps::CardView>("RPSCardView");
    RegisterComponent<rps::RewardView>("RPSRewardIcon");
    RegisterComponent<rps::RewardPanel>("RPSRewardPanel");
}

}
