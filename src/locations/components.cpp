#include "locations/components.h"

namespace quorral::locations {

void RegisterLocationsComponents() {}

}
