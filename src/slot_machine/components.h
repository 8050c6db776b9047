// Makes this folder's components usable in templates.
#pragma once

namespace quorral::slot_machine {

void RegisterSlotMachineComponents();

}
