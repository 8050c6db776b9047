/*
 * Looks its product up anew at each click, has the watcher grant it, and then raises its own
 * event, which an exception from either step prevents.
 */
#include "core/shop/iap_button.h"

#include "core/config/config_manager.h"
#include "engine/ui/button.h"

namespace quorral::inline core {

void IapButton::Describe(Fields& fields) {
    fields.Add("productId", productId).Signal("onPurchaseCompleted", PurchaseCompletedEvent);
}

void IapButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(this, &IapButton::Purchase);
}

ShopProduct IapButton::GetProduct() const {
    // The catalogue is a local copy, so the product has to be returned by value.
    const auto catalog = _configManager->GetConfig<ProductCatalog>(ProductCatalog::ConfigKey);
    return catalog.GetProduct(productId);
}

void IapButton::Purchase() {
    if (productId.empty()) return;
    const ShopProduct product = GetProduct();
    _iapWatcher->OnPurchaseCompleted(product);
    PurchaseCompletedEvent.Raise(product);
}

}
