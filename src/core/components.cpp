/*
 * Registers the core component types in groups by area, so that templates can contain them.
 */
#include "core/components.h"

#include "core/ads/ads_manager.h"
#include "core/ads/interstitial_ads_manager.h"
#include "core/audio/sound_components.h"
#include "core/debug/debug_options_window.h"
#include "core/registry/persistent.h"
#include "core/screen/screen_helpers.h"
#include "core/screen/texture_blur.h"
#include "core/shop/iap_button.h"
#include "core/windows/window.h"
#include "core/windows/windows_manager.h"

namespace quorral::inline core {

// Has to run before any template with these components is instantiated, and a new component type
// must be added to one of the lists.
void RegisterCoreComponents() {
    RegisterComponents<KeepAlive, WindowsManager, UIWindow, WindowAnimator, OpenWindowButton>();
    // AudioPlayer and AudioDefaultResources belong here too, because the audio code instantiates
    // them from templates.
    RegisterComponents<AudioManager, AudioPlayer, AudioDefaultResources, BackgroundMusicController,
                       BackgroundPlayer, AudioButton, AudioToggle, RandomAudioButton,
                       AudioRandomPlayer, IapAudioPlayer>();
    RegisterComponents<AdsManager, InterstitialAds, RewardedAds, InterstitialAdsManager>();
    RegisterComponents<IapWatcher, IapButton>();
    RegisterComponents<OrthographicSizeController, CanvasScaleController, ForceUpdateLayoutGroup,
                       ToggleSwitch, UrlButton, TextureBlur>();
    RegisterComponents<DebugOptionsWindow>();
}

}
