// Asks the player once for a rating, and takes a message to the support.
#pragma once

#include "core/windows/window.h"
#include "engine/ui/input_field.h"
#include "ui/rewards/reward_pop_ups.h"

namespace quorral::ui {

/// Hands the typed text to the mail application. Arguments: [Action run when it has closed].
class SupportWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnWindowDisappeared() override;
    void SendMessage();

    Ref<InputField> inputField;
    Ref<Button> sendButton;
    std::string supportEmail;
    std::string subjectText;
    Action _onClose;
};

/// The store's in-app review.
class AndroidReviewManager : public Component {
public:
    /// The callback runs only when the whole flow succeeded.
    Routine RequestReview(Action callback);
};

/// Either answer ends in the same reward.
class RateUsWindow : public UIWindow {
public:
    static constexpr int EnergyRewardValue = 10;

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    /// How long a like waits for the store to take the player away before it pays anyway.
    static constexpr float SecondsToLeave = 1.5f;

    void OnApplicationPause(bool paused) override;
    void LockButtons();
    Routine Like();
    void Dislike();
    void RewardLike();
    void HideContent(Action then);
    void ShowReward();

    Ref<Button> likeButton;
    Ref<Button> dislikeButton;
    std::string appStoreUrl;
    Ref<WindowAnimator> contentAnimator;
    Ref<SlotMachineEnergyAnimation> energyAnimation;
    Ref<AndroidReviewManager> androidReviewManager;

    ManagerReference<QuorralWallet> _wallet;
    bool _awaitsReturn = false;
    /// The reward was lent at a pause, in case the player does not come back.
    bool _needRestore = false;
};

}
