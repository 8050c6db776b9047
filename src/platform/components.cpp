#include "platform/components.h"

namespace quorral::platform {

void RegisterPlatformComponents() {}

}
