#include "engine/time/clock.h"

#include "engine/host/host.h"

namespace quorral::inline engine {

DateTime Now() {
    return GetHost().clock.LocalNow();
}

DateTime Today() {
    return Now().Date();
}

DateTime UtcNow() {
    return Now() - GetHost().clock.UtcOffset();
}

DateTime ToLocalTime(DateTime universal) {
    return universal + GetHost().clock.UtcOffset();
}

}
