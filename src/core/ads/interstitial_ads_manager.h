// Decides when interstitial ads appear: on a timer, from the end of the slot-machine tutorial
// until the player takes anything from the shop.
#pragma once

#include "core/registry/managers_holder.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

class AdComponent;
class AdsManager;
class DataSaver;
class IapWatcher;
class TutorialManager;
class WindowsManager;

/// Sits in the main scene, after the IapWatcher, and is not registered.
class InterstitialAdsManager : public Component {
public:
    void Describe(Fields& fields) override;

    bool Enabled() const { return _enabled; }
    bool Removed() const { return _removed; }
    void ShowNoAdsWindow();
    /// Removes interstitials for good.
    void DisableAds();

    Event<> AdEnabledEvent;
    Event<> AdDisabledEvent;

private:
    void OnCreated() override;
    void OnTutorialCompleted(const std::string& id);
    void EnableInterstitial();
    Routine ActivationTimer(float delay);
    void StopTimer();
    void RestartTimer();
    void ShowInterstitial();
    void OnAdShown();
    void OnAdFailed();
    void OnRewardedAdShown();

    /// Seconds until the first ad after the tutorial, and between ads from then on.
    float startShowTimer = 600;
    float defaultShowTimer = 180;

    bool _enabled = false;
    bool _removed = false;
    RoutineHandle _activationTimer;
    Ref<AdComponent> _interstitial;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<AdsManager> _adsManager;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<IapWatcher> _iapWatcher;
};

}
