#include "slot_machine/components.h"

namespace quorral::slot_machine {

void RegisterSlotMachineComponents() {}

}
