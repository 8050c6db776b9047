/*
 * Registers the slot machine's component types with the engine in a single call, so that templates
 * can create them. The list form takes only the types, while the single form also takes an
 * explicit dotted name. The block follows the areas of the feature: the main screen, rewards, the
 * raid and the tournament.
 */
#include "slot_machine/components.h"

#include "slot_machine/raid/raid_animation.h"
#include "slot_machine/raid/raid_window.h"
#include "slot_machine/rewards/coins_particles_system.h"
#include "slot_machine/rewards/icon_animations.h"
#include "slot_machine/rewards/jackpot.h"
#include "slot_machine/screen/bet_button.h"
#include "slot_machine/screen/coach_bonus_views.h"
#include "slot_machine/screen/reel.h"
#include "slot_machine/screen/slot_machine_view.h"
#include "slot_machine/screen/slot_tutorial.h"
#include "slot_machine/screen/slot_widgets.h"
#include "slot_machine/tournament/tournament_windows.h"

namespace quorral::slot_machine {

void RegisterSlotMachineComponents() {
    RegisterComponents<SlotMachineView, Cell, Reel, ReelAudioPlayer, SpinButton,
                       SpinButtonAnimation, BetButton, BetChangeView, EnergyView,
                       SlotMachineBlockButton>();
    // The bare name is looked up before the using directives below take effect, so it cannot mean
    // the tournament's class of the same name.
    RegisterComponent<RewardView>("SlotMachine.RewardView");
    RegisterComponents<SlotMachineBonusView, NurseBonusView>();
    RegisterComponents<SlotMachineTutorial, SpinButtonTutorial, SlotMachineTutorialComponent>();
    RegisterComponents<CoinsParticlesSystem, JackpotView, SlotMachineJackpotAnimation,
                       SlotMachineRoseAnimation, SlotMachineKeyAnimation,
                       SlotMachineTournamentAnimation, SlotMachineRaidAnimation>();

    using namespace raid;
    RegisterComponents<RaidWindow, AttemptRewardView, WinCoefficientView,
                       CoachWinCoefficientView>();
    RegisterComponent<Pin>("SlotMachine.Raid.Pin");

    using namespace tournament;
    RegisterComponents<TournamentButton, PlayerView, TournamentAvatarView, TournamentEntryWindow,
                       TournamentWindow, TournamentFinishedWindow, TournamentProfileWindow>();
    // Qualified because two classes are called RewardView; the bare name would not pick this one,
    // and the explicit names keep the two registrations apart.
    RegisterComponent<tournament::RewardView>("Tournament.UI.RewardView");
}

}
