/*
 * Registers the components of every folder and then asks for the loading scene, in which
 * GameInitializer carries the start-up on. The debug toggle is independent of both.
 */
#include "app/game.h"

#include "app/components.h"
#include "bets/components.h"
#include "core/components.h"
#include "core/debug/debug_options_window.h"
#include "engine/scene/scenes.h"
#include "events/components.h"
#include "locations/components.h"
#include "platform/components.h"
#include "rewards/components.h"
#include "secret_room/components.h"
#include "slot_machine/components.h"
#include "ui/components.h"

namespace quorral::app {

void RegisterGameComponents() {
    platform::RegisterPlatformComponents();
    RegisterCoreComponents();
    ui::RegisterUiComponents();
    secret_room::RegisterSecretRoomComponents();
    locations::RegisterLocationsComponents();
    bets::RegisterBetsComponents();
    events::RegisterEventsComponents();
    slot_machine::RegisterSlotMachineComponents();
    rewards::RegisterRewardsComponents();
    RegisterAppComponents();
}

void StartGame() {
    // Registration comes first, because the loading scene holds a GameInitializer and its template
    // can only use registered components.
    RegisterGameComponents();
    Scenes().Load("Loading");
}

void ToggleDebugPage() {
    DebugOptionsWindow::TogglePage();
}

}
