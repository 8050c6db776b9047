#include "bets/components.h"

namespace quorral::bets {

void RegisterBetsComponents() {}

}
