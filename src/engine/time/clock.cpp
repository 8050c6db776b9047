/*
 * Reads the host's local clock; UtcNow subtracts the host's offset from local time, and
 * ToLocalTime adds it to universal time.
 */
#include "engine/time/clock.h"

#include "engine/host/host.h"

namespace quorral::inline engine {

DateTime DateTime::Now() {
    return GetHost().clock.LocalNow();
}

DateTime Now() {
    return DateTime::Now();
}

DateTime Today() {
    return DateTime::Today();
}

DateTime UtcNow() {
    return Now() - GetHost().clock.UtcOffset();
}

DateTime ToLocalTime(DateTime universal) {
    return universal + GetHost().clock.UtcOffset();
}

}
