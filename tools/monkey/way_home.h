// The proof that a player is not stuck, whatever is on the screen.
#pragma once

#include "engine/base/random.h"

namespace quorral::monkey {

class Session;

/// By touch alone, gets to the main screen, turns to the room and to the slot machine, and spins
/// or is told that the energy is short. Throws a Finding when it cannot.
void FindWayHome(Session& session, RandomGenerator& chance);

}
