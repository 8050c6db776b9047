/*
 * Fills the win and lose windows from their positional arguments and reports the player's choice
 * through callbacks. The win window multiplies the rewards once, and both its list and its payment
 * use the result. The lose window ends by giving up or by a rewarded ad, whose three outcomes it
 * listens to only while that ad is pending.
 */
#include "events/dates/result_windows.h"

#include "core/analytics/analytics_manager.h"
#include "core/numbers/value_formatter.h"
#include "ui/rewards/payout.h"

namespace quorral::events::dates {

void RewardItemView::Describe(Fields& fields) {
    fields.Add("icon", icon).Add("amountLabel", amountLabel);
}

void RewardsView::Describe(Fields& fields) {
    fields.Add("rewardItemTemplate", rewardItemTemplate).Add("rewardsHolder", rewardsHolder);
    fields.Add("rewardIcons", rewardIcons).Add("rewardTextTemplate", rewardTextTemplate);
}

void RewardsView::Initialize(const Rewards& rewards) {
    // The list is emptied as its nodes are destroyed, so a repeated call replaces the rows instead
    // of adding to them.
    for (const auto& item : std::exchange(_rewardItems, {})) item->Destroy();
    for (const auto& [currency, amount] : rewards) {
        auto& item = Instantiate<RewardItemView>(rewardItemTemplate, *rewardsHolder);
        _rewardItems.emplace_back(item.GetNode());
        item.SetLabel(FormatText(rewardTextTemplate, ToReadableString(BigInt::FromDouble(amount))));
        // A currency without an icon keeps the picture of the template.
        if (const Sprite icon = ui::IconOf(rewardIcons, currency)) item.SetIcon(icon);
    }
}

void GirlsEventWinWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("rewardsView", rewardsView).Add("continueButton", continueButton);
    fields.Add("uiCanvasGroup", uiCanvasGroup).Add("bonusLabel", bonusLabel);
    fields.Add("bonusTextTemplate", bonusTextTemplate);
}

void GirlsEventWinWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    args.Read(1, _callback);
    // Without a coefficient the rewards are multiplied by 0, so the caller has to pass one.
    const float coefficient = args.Get<float>(2).value_or(0);
    bonusLabel->SetTerm(bonusTextTemplate.key, FormatCoefficient(coefficient, 2));

    const Rewards rewards = MultiplyRewards(args.Get<Rewards>(0).value_or(Rewards{}), coefficient);
    rewardsView->Initialize(rewards);
    // The rewards are captured by value, because this call has long returned when Continue pays
    // them.
    _pay = ui::Owe(*this, [rewards] { PayRewards(rewards); });
    continueButton->ClickedEvent.Subscribe(this, &GirlsEventWinWindow::Continue);
}

void GirlsEventWinWindow::OnWindowAppeared() {
    UIWindow::OnWindowAppeared();
    CallAfter(InputDelay, [this] { uiCanvasGroup->SetInteractable(true); });
}

void GirlsEventWinWindow::Continue() {
    // Paid before the callback, which goes on to present the room again.
    _pay();
    Close();
    std::exchange(_callback, {})();
}

void GirlsEventLoseWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("loseButton", loseButton).Add("adReviveButton", adReviveButton);
    fields.Add("rewardsView", rewardsView);
}

void GirlsEventLoseWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // A date that was already revived leaves only the button to give up.
    adReviveButton->SetActive(!args.Get<bool>(0).value_or(false));
    args.Read(1, _reviveCallback);
    args.Read(2, _looseCallback);
    rewardsView->Initialize(args.Get<Rewards>(3).value_or(Rewards{}));
    args.Read(4, _girlId);
    loseButton->ClickedEvent.Subscribe(this, &GirlsEventLoseWindow::GiveUp);
    adReviveButton->ClickedEvent.Subscribe(this, &GirlsEventLoseWindow::WatchAd);
}

void GirlsEventLoseWindow::GiveUp() {
    _looseCallback();
    Close();
}

void GirlsEventLoseWindow::WatchAd() {
    AdComponent& ad = RewardedAd();
    // Nothing has changed yet, so the player can try again or give up.
    if (!ad.IsReady()) return;
    // Otherwise the player could give up while the ad is pending and set off both callbacks.
    SetButtonsInteractable(false);
    // Subscribed before the ad starts, so that an immediate failure is heard too.
    ad.AdShownEvent.Subscribe(this, &GirlsEventLoseWindow::OnAdWatched);
    ad.AdFailedEvent.Subscribe(this, &GirlsEventLoseWindow::OnAdNotWatched);
    ad.AdSkippedEvent.Subscribe(this, &GirlsEventLoseWindow::OnAdNotWatched);
    ad.ShowAd();
}

void GirlsEventLoseWindow::OnAdWatched() {
    // The ad component comes from the manager and not from this window. A subscription left on it
    // would also answer the next ad.
    StopListening();
    std::exchange(_reviveCallback, {})();
    _analyticsManager->SendCustomEvent("date_revive_free", {{"girl_id", _girlId}});
    Close();
}

void GirlsEventLoseWindow::OnAdNotWatched() {
    StopListening();
    SetButtonsInteractable(true);
}

void GirlsEventLoseWindow::StopListening() {
    AdComponent& ad = RewardedAd();
    for (auto* event : {&ad.AdShownEvent, &ad.AdFailedEvent, &ad.AdSkippedEvent}) {
        event->Unsubscribe(this);
    }
}

void GirlsEventLoseWindow::SetButtonsInteractable(bool interactable) {
    loseButton->SetInteractable(interactable);
    adReviveButton->SetInteractable(interactable);
}

}
