// The device's calendar clock, which the player can set to anything.
#pragma once

#include "engine/time/date_time.h"

namespace quorral::inline engine {

/// In local time.
DateTime Now();
/// The midnight that began the local day.
DateTime Today();
DateTime UtcNow();
DateTime ToLocalTime(DateTime universal);

}
