// The buttons that lead to rewarded videos.
#pragma once

#include "core/windows/windows_manager.h"
#include "ui/ads/ad_windows.h"

namespace quorral::ui {

/// Keeps a watch button locked and grey while no video is ready.
class WatchAdButton : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateState();

private:
    void OnCreated() override;

    Ref<Button> watchButton;
    Ref<Image> watchIcon;
    Ref<Label> watchButtonLabel;
    std::string availableAdKey = "Common/Watch";
    std::string unavailableAdKey = "Common/Unavailable";
    Material availableAdMaterial = Material::Normal;
    Material unavailableAdMaterial = Material::Grayscale;
    ManagerReference<AdsManager> _videoAd;
};

/// A click of the button on its node opens a ladder's window.
template <class Ladder>
class LadderButton : public Component {
private:
    void OnCreated() override {
        GetNode().template Require<Button>().ClickedEvent.Subscribe(this, [this] {
            _windowsManager->Open(WatchAdsRewardWindow::NameFor(*_ladder),
                                  WatchAdsRewardWindow::ArgsFor(*_ladder));
        });
    }

    ManagerReference<Ladder> _ladder;
    ManagerReference<WindowsManager> _windowsManager;
};

class WatchAdCoinsButton : public LadderButton<AdsCoinsManager> {};
class WatchAdEnergyButton : public LadderButton<AdsEnergyManager> {};

/// Shows its node while energy is low.
class FreeEnergyButton : public Component {
private:
    static constexpr int ValueForAppearing = 5;

    void OnCreated() override;
    void CheckVisibility();

    ManagerReference<QuorralWallet> _wallet;
};

}
