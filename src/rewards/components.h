// Makes this folder's components usable in templates.
#pragma once

namespace quorral::rewards {

void RegisterRewardsComponents();

}
