/*
 * Connects the windows that offer a video with the shared rewarded ad component. A click leads to
 * WatchAd, which listens for the outcome and starts the video; only the shown event reaches
 * OnAdWatched, where each window grants its own reward. A failed or skipped video ends the
 * listening and leaves the window open for another try.
 */
#include "ui/ads/ad_windows.h"

#include "core/wallet/owed_currency.h"
#include "ui/widgets/currency_view.h"

namespace quorral::ui {

void RewardedAdWindow::WatchAd(std::string_view placement) {
    // Drops the subscriptions of an earlier press. Without this, two presses would leave two
    // handlers, and one video would be rewarded twice.
    StopListening();
    AdComponent& ad = *_videoAd->GetComponent(AdType::Rewarded);
    ad.AdShownEvent.Subscribe(this, [this] {
        // Listening ends before the reward is given, so a later video shown from elsewhere cannot
        // reward this window again.
        StopListening();
        OnAdWatched();
    });
    ad.AdFailedEvent.Subscribe(this, [this] {
        LogInfo("OnAdFailed");
        StopListening();
    });
    ad.AdSkippedEvent.Subscribe(this, &RewardedAdWindow::StopListening);
    ad.ShowAd(placement);
}

void RewardedAdWindow::StopListening() {
    AdComponent& ad = *_videoAd->GetComponent(AdType::Rewarded);
    ad.AdShownEvent.Unsubscribe(this);
    ad.AdFailedEvent.Unsubscribe(this);
    ad.AdSkippedEvent.Unsubscribe(this);
}

void AdsRewardProgress::Describe(Fields& fields) {
    fields.Add("completionMark", completionMark);
    fields.Optional("countLabel", countLabel).Add("countTemplate", countTemplate);
    fields.Add("rewardLabel", rewardLabel).Add("rewardTemplate", rewardTemplate);
}

void AdsRewardProgress::SetRewardValue(int value) {
    rewardLabel->SetText(FormatText(rewardTemplate, AmountText(value)));
}

std::string WatchAdsRewardWindow::NameFor(const AdsRewardManager& ladder) {
    // The window's name depends on the currency: an enum name of Energy gives
    // "WatchAdsRewardEnergyWindow".
    return fmt::format("WatchAdsReward{}Window", EnumName(ladder.GetCurrencyType()));
}

WindowArgs WatchAdsRewardWindow::ArgsFor(AdsRewardManager& ladder) {
    // The order must match the positions 0, 1 and 2 that Open reads. The action points to the
    // ladder, which therefore has to outlive the window's use of it.
    return {ladder.GetCurrentRewardIndex(), ladder.GetReward(),
            Action{&ladder, &AdsRewardManager::OnVideoWatched}};
}

void WatchAdsRewardWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("rewardType", rewardType).Add("adsRewardProgresses", adsRewardProgresses);
    fields.Add("watchAdButton", watchAdButton);
}

void WatchAdsRewardWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    const int currentRung = args.Get<int>(0).value_or(0);
    const auto rewards = args.Get<std::vector<int>>(1);
    args.Read(2, _onAdWatched);
    for (int rung = 0; rung < std::ssize(adsRewardProgresses); ++rung) {
        // Without a list the labels keep their text. A list shorter than the rungs throws, and
        // surplus values are ignored.
        if (rewards) adsRewardProgresses[rung]->SetRewardValue(rewards->at(rung));
        // The current rung is still open: with a current rung of 2, rungs 0 and 1 are marked and
        // rung 2 is not.
        adsRewardProgresses[rung]->SetCompleted(rung < currentRung);
    }
    watchAdButton->ClickedEvent.Subscribe(this, &WatchAdsRewardWindow::OnWatchAdButtonClicked);
}

void WatchAdsRewardWindow::OnWatchAdButtonClicked() {
    LogInfo("OnWatchAdButtonClicked");
    // Refused before WatchAd, so no listener is left behind.
    if (rewardType == CurrencyType::Roses) throw std::out_of_range("Roses have no ad placement");
    WatchAd(fmt::format("rewarded_ad_{}", EnumName(rewardType)));
}

void WatchAdsRewardWindow::OnAdWatched() {
    LogInfo("OnAdWatched");
    _onAdWatched();
    Close();
}

void WatchAdsEnergyWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("rewardValue", rewardValue).Add("watchButton", watchButton);
    fields.Add("energyAnimation", energyAnimation);
}

void WatchAdsEnergyWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    watchButton->ClickedEvent.Subscribe(this, [this] {
        _analyticsManager->SendCustomEvent("adsEnergyWatchedStarted");
        WatchAd("rewarded_ad_fixed_energy_window");
    });
}

void WatchAdsEnergyWindow::OnAdWatched() {
    _analyticsManager->SendCustomEvent("adsEnergyWatchedCompleted");
    _videoRewardManager->AdsEnergyRewardReceived();
    // The window is not closed here: Close is handed to the animation as a callback.
    energyAnimation->Show(rewardValue, {this, &Window::Close},
                          OweCurrency(CurrencyType::Energy, rewardValue));
}

}
