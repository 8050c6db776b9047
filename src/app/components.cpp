#include "app/components.h"

namespace quorral::app {

void RegisterAppComponents() {}

}
