#include "core/components.h"

namespace quorral::inline core {

void RegisterCoreComponents() {}

}
