// The shop grant: pays out the product that the player has taken.
#pragma once

#include "core/wallet/wallet.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

class AnalyticsManager;

enum class PayoutKind { Other, Currency, Item, Resource };

struct ProductPayout {
    PayoutKind type = PayoutKind::Other;
    /// For a currency, its name in any letter case.
    std::string subtype;
    double quantity = 0;
    /// A formula for the amount; when given it wins over the quantity.
    std::string data;

    /// These throw for an unknown currency and for a bad formula.
    CurrencyType GetCurrencyType() const;
    BigInt GetAmount() const;

    void Describe(RecordFields& fields) {
        fields.Add("type", type).Add("subtype", subtype);
        fields.Add("quantity", quantity).Add("data", data);
    }
};

struct ShopProduct {
    std::string id;
    std::vector<ProductPayout> payouts;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("payouts", payouts); }
};

/// Every product that a shop or offer item can name.
struct ProductCatalog {
    static constexpr auto ConfigKey = "productCatalog";

    std::vector<ShopProduct> products;

    /// Throws for an unknown id.
    const ShopProduct& GetProduct(std::string_view id) const;

    void Describe(RecordFields& fields) { fields.Add("products", products); }
};

/// Sits in the main scene and registers itself.
class IapWatcher : public Component, public IManager {
public:
    /// A bad payout throws: those before it stay granted, and the event is not raised.
    void OnPurchaseCompleted(const ShopProduct& product);

    /// After all the payouts of a product.
    Event<ShopProduct> PurchaseCompletedEvent;

private:
    void OnCreated() override { ManagersHolder::AddManager(*this); }
    void Grant(const ProductPayout& payout);

    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
