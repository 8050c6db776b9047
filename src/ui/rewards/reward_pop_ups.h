// The pop-ups that show a win of coins or energy and credit it while they do.
#pragma once

#include "core/audio/audio_manager.h"
#include "core/save/owed_reward.h"
#include "core/wallet/wallet.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorral::ui {

/// Hides itself when created. A second showing first brings the running one to its end, and what
/// is still owed when the pop-up is destroyed or the game pauses or quits is credited then.
class RewardPopUp : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    /// A new sequence that fades the background in.
    Sequence Begin(const BigInt& amount);
    Tween ScaleIn() { return Scale(content, scaleValue, scaleDuration); }
    Tween ScaleOut() { return Scale(content, unScaleValue, scaleDuration); }
    void PlayRewardSound() { _audioManager->Play(rewardAudioClip); }

    float interval = 0.5f;
    ManagerReference<QuorralWallet> _wallet;

private:
    void OnCreated() override;
    void Reset();

    Ref<Node> content;
    Ref<Image> background;
    Ref<Label> rewardLabel;
    float scaleDuration = 0.5f;
    float scaleValue = 1;
    float unScaleValue = 0;
    float fadeDuration = 0.5f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    AudioClip rewardAudioClip;

    ManagerReference<AudioManager> _audioManager;
    Sequence _showing;
};

class JackpotRewardAnimation : public RewardPopUp {
public:
    /// Adds the coins in the middle, and runs the callback at the end. `onCredit` runs in the same
    /// step as the crediting, for whatever must be saved together with the coins.
    void Show(const BigInt& value, Action callback = {}, Action onCredit = {});
};

class SlotMachineEnergyAnimation : public RewardPopUp {
public:
    void Describe(Fields& fields) override;
    /// Counts exactly that much energy into the wallet, paying the debt, if any, as it counts, and
    /// runs the callback at the end.
    Sequence Show(int rewardValue, Action callback = {}, Debt debt = {});

private:
    Sequence CountEnergy(int rewardValue, Debt debt);
    void LiftIndicator(bool lifted);
    Tween ScaleIndicator(float scale);

    Ref<Node> energyIcon;
    /// The screen's energy counter, which is lifted above the pop-up and swells during the count.
    Ref<Canvas> energyIndicator;
    float shakeDuration = 0.5f;
    float shakeStrength = 10;
    float indicatorScaleDuration = 0.4f;
    float indicatorScaleValue = 1.4f;
    float indicatorUnScaleValue = 1;
};

}
