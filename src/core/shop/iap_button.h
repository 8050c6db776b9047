// The buy button of a shop or offer item.
#pragma once

#include "core/shop/iap_watcher.h"

namespace quorral::inline core {

class ConfigManager;

/// A click of the button on its node grants the product of the catalogue that it is bound to.
class IapButton : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& ProductId() const { return productId; }
    void SetProductId(std::string id) { productId = std::move(id); }
    /// Throws when the catalogue lacks it.
    ShopProduct GetProduct() const;
    /// Does nothing without a product.
    void Purchase();

    /// After the grant; "onPurchaseCompleted" in templates.
    Event<ShopProduct> PurchaseCompletedEvent;

private:
    void OnCreated() override;

    std::string productId;

    ManagerReference<ConfigManager> _configManager;
    ManagerReference<IapWatcher> _iapWatcher;
};

}
