/*
 * Pays out a product's payouts in their listed order, reporting each currency to analytics before
 * crediting the wallet, and then announces the product.
 */
#include "core/shop/iap_watcher.h"

#include "core/analytics/analytics_manager.h"
#include "core/numbers/big_integer_extensions.h"
#include "core/util/list_extensions.h"
#include "engine/base/log.h"

namespace quorral::inline core {

CurrencyType ProductPayout::GetCurrencyType() const {
    const auto currency = ParseEnum<CurrencyType>(subtype);
    if (!currency) throw std::invalid_argument("There is no currency '" + subtype + "'");
    return *currency;
}

BigInt ProductPayout::GetAmount() const {
    return data.empty() ? BigInt::FromDouble(quantity) : ParseExpression(data);
}

// The answer points into `products`, so it must not outlive the catalogue.
const ShopProduct& ProductCatalog::GetProduct(std::string_view id) const {
    if (const auto* product = FindBy(products, &ShopProduct::id, id)) return *product;
    throw std::out_of_range(fmt::format("There is no product '{}'", id));
}

void IapWatcher::OnPurchaseCompleted(const ShopProduct& product) {
    for (const ProductPayout& payout : product.payouts) {
        // Other named kinds are passed over in silence. A value without a name is logged, and the
        // payouts after it are still handled.
        if (payout.type == PayoutKind::Currency) {
            Grant(payout);
        } else if (EnumName(payout.type).empty()) {
            LogError("[IapWatcher] The type of a payout of '{}' is out of range", product.id);
        }
    }
    PurchaseCompletedEvent.Raise(product);
}

void IapWatcher::Grant(const ProductPayout& payout) {
    // Both are worked out first, so an unknown currency or a bad formula throws before anything is
    // reported or credited.
    const CurrencyType currency = payout.GetCurrencyType();
    const BigInt amount = payout.GetAmount();
    _analyticsManager->SendProductMovement(ProductAction::Received, currency, "iap");
    _wallet->IncreaseCurrency(currency, amount);
}

}
