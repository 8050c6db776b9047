// The room tab's badge: how many girls have a next step that the player can pay for.
#pragma once

#include "core/wallet/wallet.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"
#include "ui/menus/badges.h"

namespace quorral::locations {

class RoomNotificationWatcher : public ui::NotificationWatcher {
public:
    void UpdateIndicator();

private:
    void OnCreated() override;
    bool CanUpgrade(int girlIndex) const;

    ManagerReference<LocationController> _locationController;
    ManagerReference<QuorralWallet> _quorralWallet;
    ManagerReference<UpgradePriceProvider> _upgradePriceProvider;
};

}
