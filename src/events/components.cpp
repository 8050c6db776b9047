#include "events/components.h"

namespace quorral::events {

void RegisterEventsComponents() {}

}
