/*
 * Turns configuration into what the shop and its offer windows display, and wires their buttons.
 * Item views take the product id and the shown amount from the shop list, while the amount label
 * sums payouts from the product catalogue. The offer windows close on their button's purchase
 * event, and the entry buttons decide which window to open or whether to be visible.
 */
#include "ui/shop/shop_windows.h"

#include "core/numbers/big_integer_extensions.h"
#include "core/shop/iap_watcher.h"
#include "ui/widgets/currency_view.h"

namespace quorral::ui {
namespace {

// The cells set the count: of 6 items for 4 cells the last two stay out, and with 3 items at()
// throws std::out_of_range on the fourth cell.
void FillSection(const std::vector<Ref<ShopItemView>>& cells, const std::vector<ShopItem>& items) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->Initialize(items.at(i));
}

}

void ShopItemView::Describe(Fields& fields) {
    fields.Add("button", button).Add("amountLabel", amountLabel);
}

void ShopItemView::Initialize(const ShopItem& item) {
    button->SetProductId(item.productId);
    amountLabel->SetText(AmountText(ParseExpression(item.amount)));
}

void ShopWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("energyShopItems", energyShopItems).Add("moneyShopItems", moneyShopItems);
    fields.Add("snacksShopItems", snacksShopItems).Add("snackItemsHolder", snackItemsHolder);
    fields.Add("scrollRect", scrollRect).Add("tabs", tabs).Add("snackTab", snackTab);
}

void ShopWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    const auto shop = _configManager->GetConfig<IapShopItemsList>(IapShopItemsList::ConfigKey);
    FillSection(energyShopItems, shop.energyItems);
    FillSection(moneyShopItems, shop.moneyItems);
    FillSection(snacksShopItems, shop.snacksItems);

    // Read once per opening: 100 keys show the section and its tab, 99 hide both, and keys won
    // while the window is open change neither.
    const bool sellsSnacks = _wallet->GetCurrency(CurrencyType::Key) >= KeysForSnacks;
    snackItemsHolder->SetActive(sellsSnacks);
    snackTab->SetActive(sellsSnacks);
    for (const ShopTab& tab : tabs) {
        tab.tab->SwitchedOnEvent.Subscribe(this, [this, y = tab.position.y] { ScrollTo(y); });
    }
}

void ShopWindow::ScrollTo(float y) {
    // An earlier tween or the view's own momentum would otherwise go on moving the content against
    // the new tween.
    _scrollAnimation.Kill();
    scrollRect->StopMovement();
    _scrollAnimation = MoveY(scrollRect->Content(), y, ScrollDuration);
}

void NoAdsWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("iapButton", iapButton);
}

void NoAdsWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    iapButton->PurchaseCompletedEvent.Subscribe(this, &Window::Close);
}

void ResourcesPackWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("packId", packId).Add("iapButton", iapButton);
}

void ResourcesPackWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Has to be in place before a purchase completes, as the handler calls it and then closes the
    // window.
    args.Read(0, _callback);
    iapButton->PurchaseCompletedEvent.Subscribe(this, [this] {
        _callback();
        Close();
    });
}

void ProductAmountLabel::Describe(Fields& fields) {
    fields.Add("productId", productId).Add("currencyType", currencyType);
    fields.Add("amountTemplate", amountTemplate);
}

void ProductAmountLabel::OnCreated() {
    const auto catalog = _configManager->GetConfig<ProductCatalog>(ProductCatalog::ConfigKey);
    // Adds up all matching payouts: 500 and 250 coins beside 20 energy give 750 for Money. The
    // kind is tested first, so only currency payouts are asked for their currency.
    BigInt amount;
    for (const ProductPayout& payout : catalog.GetProduct(productId).payouts) {
        if (payout.type == PayoutKind::Currency && payout.GetCurrencyType() == currencyType) {
            amount += payout.GetAmount();
        }
    }
    GetNode().Require<Label>().SetText(FormatText(amountTemplate, AmountText(amount)));
}

void NoAdsButton::Describe(Fields& fields) {
    fields.Add("interstitialAdsManager", interstitialAdsManager);
}

void NoAdsButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(
        this, [this] { interstitialAdsManager->ShowNoAdsWindow(); });
    interstitialAdsManager->AdDisabledEvent.Subscribe(this, [this] { SetActive(false); });
    interstitialAdsManager->AdEnabledEvent.Subscribe(this, &NoAdsButton::UpdateVisibility);
    UpdateVisibility();
}

// Enabled ads are not enough: once they are removed, an enabled event leaves the button hidden.
void NoAdsButton::UpdateVisibility() {
    SetActive(interstitialAdsManager->Enabled() && !interstitialAdsManager->Removed());
}

void ShopButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(this, [this] {
        // Asked on each click, so a connection lost since the screen appeared leads to the other
        // window.
        const bool online = _connectionManager->CheckConnection(false);
        _windowsManager->Open(online ? "ShopWindow" : "NoConnectionWindow");
    });
}

}
