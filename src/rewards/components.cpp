#include "rewards/components.h"

namespace quorral::rewards {

void RegisterRewardsComponents() {}

}
