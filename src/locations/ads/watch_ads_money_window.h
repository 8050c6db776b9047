// Offers coins for a video: the further the player has come, the more.
#pragma once

#include "locations/progress/location_controller.h"
#include "ui/ads/ad_windows.h"

namespace quorral::locations {

// Both the label and the payout go through GetReward, so a change to the formula reaches the two
// together.
class WatchAdsMoneyWindow : public ui::RewardedAdWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    // A highest location of 3 gives 15000, and 0 gives nothing.
    int GetReward() const { return _locationController->MaxLocationId() * RewardPerLocation; }

private:
    static constexpr int RewardPerLocation = 5000;

    void OnAdWatched() override;

    Ref<Button> watchButton;
    Ref<Label> rewardLabel;
    // `{0}` takes the amount as already formatted text, not the bare number.
    std::string rewardTextTemplate = "+{0}";

    ManagerReference<LocationController> _locationController;
    ManagerReference<VideoRewardManager> _videoRewardManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
