// What every feature does when the player cannot pay, and the two windows that offer a way out.
#pragma once

#include "core/config/config_manager.h"
#include "core/energy/energy_manager.h"
#include "core/windows/windows_queue.h"
#include "ui/shop/shop_windows.h"

namespace quorral::ui {

/// Queues, not yet started: the shortage window, then the matching video offer if there is one.
WindowsQueue MoneyShortQueue(int price);
WindowsQueue EnergyShortQueue();

/// Whether the player has that many coins. If not, the money-short queue starts. Takes nothing.
bool CheckMoney(int price);
/// The same, and takes the coins when they are there.
bool TryPayMoney(int price);

/// Arguments: [int price].
class NoMoneyWindow : public UIWindow {
public:
    /// The first item that covers the price, else the last of the largest; null without items.
    static const ShopItem* PickOffer(const std::vector<ShopItem>& items, int price);

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    Ref<IapButton> purchaseButton;
    Ref<Label> amountLabel;
    std::string amountTemplate = "+{0}";
    ManagerReference<ConfigManager> _configManager;
};

class NoEnergyWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void Update() override;

    Ref<Label> timer;
    /// {0} is the time to the next tick and {1} its energy.
    Term timerLocalizationKey;
    Ref<IapButton> purchaseButton;
    ManagerReference<EnergyManager> _energyManager;
};

}
