#include "core/network/reachability.h"

#include <optional>

#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline core {
namespace {

constexpr TimeSpan Lifetime = TimeSpan::FromSeconds(1);

/// One launch's last answer: it ends with the engine, so a new launch asks afresh.
struct LastAnswer {
    std::optional<TimeSpan> askedAt;
    bool reachable = false;
};

}

bool IsInternetReachable() {
    LastAnswer& last = Service<LastAnswer>();
    const Host& host = GetHost();
    const TimeSpan now = host.clock.SinceBoot();
    // A boot clock that went back is not to be trusted with the age of the answer.
    if (!last.askedAt || now < *last.askedAt || now - *last.askedAt >= Lifetime) {
        last.reachable = host.device.IsInternetReachable();
        last.askedAt = now;
    }
    return last.reachable;
}

void ForgetReachability() {
    Service<LastAnswer>().askedAt.reset();
}

}
