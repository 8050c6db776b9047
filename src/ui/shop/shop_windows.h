// The shop, the windows of single offers, and the buttons of the main screen that lead to them.
#pragma once

#include "core/ads/interstitial_ads_manager.h"
#include "core/config/config_manager.h"
#include "core/network/connection_manager.h"
#include "core/shop/iap_button.h"
#include "core/wallet/wallet.h"
#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace quorral::ui {

struct ShopItem {
    std::string productId;
    /// What the item shows; the product catalogue says what it grants.
    std::string amount;
    std::string icon;

    void Describe(RecordFields& fields) {
        fields.Add("productId", productId).Add("amount", amount).Add("icon", icon);
    }
};

struct IapShopItemsList {
    static constexpr auto ConfigKey = "iapShop";

    std::vector<ShopItem> energyItems;
    std::vector<ShopItem> moneyItems;
    std::vector<ShopItem> snacksItems;

    void Describe(RecordFields& fields) {
        fields.Add("energyItems", energyItems).Add("moneyItems", moneyItems);
        fields.Add("snacksItems", snacksItems);
    }
};

class ShopItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShopItem& item);

private:
    Ref<IapButton> button;
    Ref<Label> amountLabel;
};

class ShopWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    /// Snacks are only of use in the secret room, which this many keys open.
    static constexpr int KeysForSnacks = 100;
    static constexpr float ScrollDuration = 0.2f;

    struct ShopTab {
        Ref<Toggle> tab;
        /// Where the scroll content shows this tab's section.
        Vec2 position;

        void Describe(Fields& fields) { fields.Add("tab", tab).Add("position", position); }
    };

    void ScrollTo(float y);

    std::vector<Ref<ShopItemView>> energyShopItems;
    std::vector<Ref<ShopItemView>> moneyShopItems;
    std::vector<Ref<ShopItemView>> snacksShopItems;
    Ref<ScrollView> scrollRect;
    std::vector<ShopTab> tabs;
    Ref<Node> snackItemsHolder;
    Ref<Node> snackTab;

    ManagerReference<ConfigManager> _configManager;
    ManagerReference<QuorralWallet> _wallet;
    Tween _scrollAnimation;
};

/// One product; the window closes when it is taken.
class NoAdsWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    Ref<IapButton> iapButton;
};

/// An offer pack. Arguments: [Action run when the pack is taken].
class ResourcesPackWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    std::string packId;
    Ref<IapButton> iapButton;
    Action _callback;
};

/// Shows what a product grants of one currency, so that an offer cannot promise something else.
class ProductAmountLabel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    std::string productId;
    CurrencyType currencyType = CurrencyType::Money;
    std::string amountTemplate = "+{0}";
    ManagerReference<ConfigManager> _configManager;
};

/// On screen for as long as interstitial ads run.
class NoAdsButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void UpdateVisibility();

    Ref<InterstitialAdsManager> interstitialAdsManager;
};

class ShopButton : public Component {
private:
    void OnCreated() override;

    ManagerReference<ConnectionManager> _connectionManager;
    ManagerReference<WindowsManager> _windowsManager;
};

}
