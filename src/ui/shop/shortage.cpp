/*
 * Checks a price against the wallet and, when it is not met, lines up windows that offer a way to
 * get more. The queue builders put the shortage window first and add a video offer if the ladder
 * has one; CheckMoney starts its queue itself. The price travels as the first window argument to
 * NoMoneyWindow, which picks a shop item for it.
 */
#include "ui/shop/shortage.h"

#include "core/numbers/big_integer_extensions.h"
#include "core/util/string_extensions.h"
#include "ui/ads/ad_windows.h"
#include "ui/widgets/currency_view.h"
#include "ui/widgets/texts.h"

namespace quorral::ui {
namespace {

WindowsQueue ShortageQueue(std::string window, WindowArgs args, AdsRewardManager& ladder) {
    WindowsQueue queue(ManagersHolder::GetManager<WindowsManager>());
    queue.Append(std::move(window), std::move(args));
    // Decided while the queue is built, not when the first window closes.
    if (ladder.Available()) {
        queue.Append(WatchAdsRewardWindow::NameFor(ladder), WatchAdsRewardWindow::ArgsFor(ladder));
    }
    return queue;
}

}

WindowsQueue MoneyShortQueue(int price) {
    return ShortageQueue("NoMoneyWindow", {price}, ManagersHolder::GetManager<AdsCoinsManager>());
}

WindowsQueue EnergyShortQueue() {
    return ShortageQueue("NoEnergyWindow", {}, ManagersHolder::GetManager<AdsEnergyManager>());
}

bool CheckMoney(int price) {
    const auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
    // Exactly the price is enough: 50 coins pay for 50.
    if (wallet.GetCurrency(CurrencyType::Money) >= price) return true;
    MoneyShortQueue(price).Start();
    return false;
}

bool TryPayMoney(int price) {
    if (!CheckMoney(price)) return false;
    ManagersHolder::GetManager<QuorralWallet>().DecreaseCurrency(CurrencyType::Money, price);
    return true;
}

const ShopItem* NoMoneyWindow::PickOffer(const std::vector<ShopItem>& items, int price) {
    // Takes the first match, not the cheapest: with 2000, 500 and 100 on the list a price of 300
    // gets 2000, so the order of the configuration matters. A match without a product id is passed
    // over for the largest item below.
    const auto covering = std::ranges::find_if(
        items, [=](const ShopItem& item) { return ParseExpression(item.amount) >= price; });
    if (covering != items.end() && !IsNullOrEmpty(covering->productId)) return &*covering;

    const ShopItem* largest = nullptr;
    for (const ShopItem& item : items) {
        // At a price of 3000 nothing covers and 2000 wins; >= lets a later item of equal amount
        // replace an earlier one.
        if (!largest || ParseExpression(item.amount) >= ParseExpression(largest->amount)) {
            largest = &item;
        }
    }
    return largest;
}

void NoMoneyWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("purchaseButton", purchaseButton).Add("amountLabel", amountLabel);
    fields.Add("amountTemplate", amountTemplate);
}

void NoMoneyWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    const std::optional<int> price = args.Get<int>(0);
    if (!price) return;
    const auto shop = _configManager->GetConfig<IapShopItemsList>(IapShopItemsList::ConfigKey);
    // The offer points into shop.moneyItems, so shop must outlive its last use.
    const ShopItem* offer = PickOffer(shop.moneyItems, *price);
    if (!offer) return;
    purchaseButton->SetProductId(offer->productId);
    amountLabel->SetText(FormatText(amountTemplate, AmountText(ParseExpression(offer->amount))));
    purchaseButton->PurchaseCompletedEvent.Subscribe(this, &Window::Close);
}

void NoEnergyWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("timer", timer).Add("timerLocalizationKey", timerLocalizationKey);
    fields.Add("purchaseButton", purchaseButton);
}

void NoEnergyWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    purchaseButton->PurchaseCompletedEvent.Subscribe(this, &Window::Close);
}

void NoEnergyWindow::Update() {
    const TimeSpan left = _energyManager->TimeLeft();
    // Zero still shows the timer; only a negative time hides it.
    timer->SetActive(left >= TimeSpan::Zero());
    timer->SetTerm(timerLocalizationKey.key, CountdownText(left, "mm:ss"),
                   EnergyManager::TickEnergyAmount);
}

}
