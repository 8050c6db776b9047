/*
 * Registers GameInitializer, the component that starts the game from the loading scene.
 */
#include "app/components.h"

#include "app/game_initializer.h"
#include "engine/scene/template.h"

namespace quorral::app {

void RegisterAppComponents() {
    RegisterComponents<GameInitializer>();
}

}
