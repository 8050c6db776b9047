// The pieces of the raid window: a dig spot, a pick's amount, and the two multiplier badges.
#pragma once

#include "core/audio/audio_manager.h"
#include "engine/locale/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "secret_room/coaches/coaches_config.h"

namespace quorral::slot_machine::raid {

/// Can be dug once. "SlotMachine.Raid.Pin" in templates.
class Pin : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// While false, taps are ignored.
    void SetAccepting(bool active) { _active = active; }
    Sequence ShowReward(bool rewarded);

    Event<> OnPinClickedEvent;

private:
    void OnCreated() override;
    void OnButtonClicked();

    Ref<Button> button;
    Ref<Node> pinIcon;
    Ref<Node> winCupIcon;
    Ref<Node> loseCupIcon;
    Ref<ParticleSystem> rewardParticles;
    Ref<Node> hand;
    AudioClip digClip;

    bool _active = true;
    ManagerReference<AudioManager> _audioManager;
};

class AttemptRewardView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetAmount(int value);
    /// Coins float off to the running sum; an empty pick fades where it is.
    Sequence Show();

private:
    void OnCreated() override;

    Ref<Label> label;
    Term noCoinsKey;
    Ref<CanvasGroup> attemptRewardCanvasGroup;
    Ref<Node> startPosition;
    Ref<Node> endPosition;

    int _value = 0;
};

/// The bet at the time of its creation. It shows only when that is above 1.
class WinCoefficientView : public Component {
public:
    void Describe(Fields& fields) override;
    int Coefficient() const { return _coefficient; }

private:
    void OnCreated() override;

    Ref<Label> coefficientLabel;
    std::string coefficientTemplate = "x{0}";
    Ref<CanvasGroup> canvasGroup;

    int _coefficient = 1;
};

/// Rolls the raid coach's bonus once, when created, and shows only when that was won.
class CoachWinCoefficientView : public Behaviour {
public:
    static constexpr auto RaidCoachType = secret_room::CoachType::Coach;

    void Describe(Fields& fields) override;

    /// In percent.
    float Bonus() const { return _bonus; }
    Sequence Show();

private:
    void OnCreated() override;

    Ref<Node> coachAvatarTransform;
    Ref<Node> bonusTransform;
    Ref<Label> bonusLabel;
    std::string bonusTextTemplate = "+{0}%";
    Ref<CanvasGroup> bonusCanvasGroup;
    Ref<Node> avatarFlyEndPosition;
    Vec2 bonusEndPosition;
    float avatarFlyDuration = 0.4f;
    float avatarFlySlopeCoefficient = 0.5f;
    float avatarStartScaleDuration = 0.4f;
    float avatarStartScaleValue = 1;
    float avatarEndScaleDuration = 0.6f;
    float avatarEndScaleValue = 0;
    float bonusStartScaleDuration = 0.4f;
    float bonusStartScale = 1;
    float bonusStartFadeDuration = 0.4f;
    float bonusStartFadeValue = 1;
    float bonusMoveDuration = 0.4f;
    float bonusEndScaleDuration = 0.6f;
    float bonusEndScale = 0.3f;
    float bonusEndFadeDuration = 0.6f;
    float bonusEndFadeValue = 0;

    float _bonus = 0;
};

}
