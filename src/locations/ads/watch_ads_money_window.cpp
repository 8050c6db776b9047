/*
 * Offers a sum for a video and pays it once the video has been watched. Open shows the reward and
 * ties the button to the ad; OnAdWatched reports, credits the money and closes the window.
 */
#include "locations/ads/watch_ads_money_window.h"

#include "core/wallet/income.h"
#include "ui/widgets/currency_view.h"

namespace quorral::locations {

void WatchAdsMoneyWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("watchButton", watchButton).Add("rewardLabel", rewardLabel);
    fields.Add("rewardTextTemplate", rewardTextTemplate);
}

void WatchAdsMoneyWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    rewardLabel->SetText(FormatText(rewardTextTemplate, ui::AmountText(GetReward())));
    watchButton->ClickedEvent.Subscribe(this, [this] {
        _analyticsManager->SendCustomEvent("adsMoneyWatchedStarted");
        WatchAd("rewarded_ad_fixed_money_window");
    });
}

void WatchAdsMoneyWindow::OnAdWatched() {
    _analyticsManager->SendCustomEvent("adsMoneyWatchedCompleted");
    _videoRewardManager->AdsCoinsRewardReceived();
    // The reward is worked out anew and not kept from Open, so label and payout agree as long as
    // the highest location stays the same.
    CreditIncome(CurrencyType::Money, GetReward(), "watch_ads_money_window");
    Close();
}

}
