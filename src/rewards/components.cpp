#include "rewards/components.h"

#include "engine/scene/template.h"
#include "rewards/reminders/quorral_notifications_controller.h"

namespace quorral::rewards {

void RegisterRewardsComponents() {
    RegisterComponents<reminders::QuorralNotificationsController>();
}

}
