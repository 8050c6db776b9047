// The window in which the player chooses the girl to upgrade.
#pragma once

#include "core/windows/window.h"
#include "engine/scene/template.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"
#include "locations/upgrades/upgrade_progress_view.h"

namespace quorral::locations {

/// During its steps only the first row can be used, and a hand points at it.
class UpgradesWindowTutorial : public ui::TutorialStepFollower {
public:
    void Describe(Fields& fields) override;
    void InitializeTutorial(std::vector<Ref<UpgradeProgressView>> rows);

private:
    void Switch(bool on) override;

    Ref<Node> tutorialHand;
    std::vector<Ref<UpgradeProgressView>> _upgradeProgressViews;
};

/// Arguments: [Callback<int girlIndex, int price> for a step that the player can pay, Action run
/// by every close].
class UpgradesWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;
    void BlockButtons();

private:
    void OnClose() override;
    void AddRow(int girlIndex);
    void Buy(int girlIndex, int price);

    Ref<Node> stepViewsHolder;
    Template upgradeProgressViewTemplate;
    SpriteAtlas avatarsAtlas;
    Ref<UpgradesWindowTutorial> tutorial;
    ManagerReference<UpgradePriceProvider> _upgradePriceProvider;
    ManagerReference<LocationController> _locationController;
    ManagerReference<photo_chat::ChatManager> _chatManager;
    Callback<int, int> _upgradeButtonClickedEvent;
    Action _upgradeCanceled;
    std::vector<Ref<UpgradeProgressView>> _upgrades;
};

}
