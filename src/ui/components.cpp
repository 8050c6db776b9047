/*
 * Registers the component classes of the UI in groups, all through one call to
 * RegisterUiComponents. The classes are passed as template arguments, which is why the headers
 * that define them are included here.
 */
#include "ui/components.h"

#include "engine/scene/template.h"
#include "ui/ads/ad_buttons.h"
#include "ui/girls/girl_views.h"
#include "ui/input/long_press_button.h"
#include "ui/input/ordered_raycaster.h"
#include "ui/input/swipe_handler.h"
#include "ui/menus/badges.h"
#include "ui/menus/menus.h"
#include "ui/rewards/flight.h"
#include "ui/rewards/payout.h"
#include "ui/shop/shortage.h"
#include "ui/tutorial/hand_animations.h"
#include "ui/tutorial/hint_arbiter.h"
#include "ui/widgets/currency_view.h"
#include "ui/widgets/info_bubble.h"
#include "ui/widgets/main_pager.h"
#include "ui/widgets/screen_fit.h"
#include "ui/widgets/simple_animations.h"
#include "ui/windows/feedback_windows.h"
#include "ui/windows/privacy_policy_window.h"
#include "ui/windows/settings_window.h"
#include "ui/windows/window_animators.h"

namespace quorral::ui {

// Lists concrete classes only. A new component of this part of the UI needs its header above and
// an entry in one of the groups; deriving from a listed class does not add it.
void RegisterUiComponents() {
    RegisterComponents<PanelAnimation, AppearingPanelsController, CurrencyView, BubbleView,
                       InfoBubble, QuorralHorizontalScrollSnap, QuorralPaginationManager>();
    RegisterComponents<LoopScaleAnimation, Comics, JumpingAnimation, UIMoveAnimation,
                       UIScaleAnimation, RotationAnimation, LoadingScreenRandomizer,
                       MapGirlAvatar>();
    RegisterComponents<AspectBasePosition, GroupScaler, MultiResScale, ResizableFaderImage,
                       InvertedMaskImage>();
    RegisterComponents<LongPressButton, SwipeHandler, TabsManager, OrderedRaycaster,
                       GrayscaleButton, RepeatButton, ScaleButtonAnimation, SceneOpenButton>();
    RegisterComponents<NotificationIndicator, TopMenuNotificationWatcher, TopMenuAnimation,
                       MenuItem, TutorialMenuButtonLock>();
    RegisterComponents<TutorialComponent, TutorialButton, TutorialCanvasController,
                       TutorialGrayscaleComponent, TutorialMessage, TutorialVisibilityController,
                       TutorialDynamicResizer, HandAnimation, SwipingHandAnimation>();
    RegisterComponents<HintArbiter, HintClaim, HintCover>();
    // AnimatedTwinsView has its own entry although it derives from AnimatedGirlView. Their common
    // base GirlViewBase is not listed.
    RegisterComponents<AnimatedGirlView, AnimatedTwinsView, GirlView, Bubble,
                       GirlUpgradeAnimation>();
    // SlotMachineEnergyAnimation is also what WatchAdsEnergyWindow plays after a video, so that
    // window depends on this group as well as on its own.
    RegisterComponents<PhotoFlyAnimation, JackpotRewardAnimation, SlotMachineEnergyAnimation,
                       PayoutGuard>();
    RegisterComponents<AppearingSequenceWindowAnimation, FadeInFadeOutWindowAnimation,
                       FadeWindowAnimation, MoveWindowAnimation, RoomCompletedWindowAnimation,
                       ScaleWindowAnimation, TrainingWindowAnimation>();
    RegisterComponents<ShopWindow, ShopItemView, ShopButton, NoAdsWindow, NoAdsButton,
                       ResourcesPackWindow, ProductAmountLabel, NoMoneyWindow, NoEnergyWindow>();
    // RewardedAdWindow is absent because its OnAdWatched is pure virtual and it cannot be created;
    // the two windows built on it are listed instead. Likewise LadderButton is a template, and
    // WatchAdCoinsButton and WatchAdEnergyButton give its two uses a class name each.
    RegisterComponents<WatchAdsRewardWindow, WatchAdsEnergyWindow, AdsRewardProgress, WatchAdButton,
                       WatchAdCoinsButton, WatchAdEnergyButton, FreeEnergyButton>();
    RegisterComponents<SettingsWindow, LanguageButton, PrivacyPolicyWindow, SupportWindow,
                       RateUsWindow, AndroidReviewManager>();
}

}
