// The end of a won date: for a few seconds, every tap raises the bonus on its rewards.
#pragma once

#include "core/audio/audio_manager.h"
#include "engine/ui/slider.h"
#include "events/dates/carousel.h"
#include "events/dates/final_effects.h"

namespace quorral::events::dates {

class FinalView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The girl comes on in the outerwear that has not flown yet on this visit to the room.
    void Show(GirlController& girl);
    void Hide();
    /// The bonus reached; the least one while the scene is hidden.
    float Coefficient() const { return _shown ? bonusProgressBar->Value() : minBonusValue; }

    void SetTimerLabel(float timeLeft) { timerLabel->SetText(fmt::format("{}", timeLeft)); }
    void AddBonusValue();

    /// The time, which runs from the first tap, is up.
    Event<> OnCompleted;

private:
    void OnCreated() override;
    void OnTouchDown();
    void OnTouchUp();
    Routine CountDown();
    void FlyNextPiece();
    void PlayTouchSound();
    void SlowDownCurtains();
    void ShowBonus();

    Ref<Node> content;
    std::vector<Ref<ClothesFlyAnimation>> clothes;
    Ref<TouchHandler> touchButton;
    Ref<ParticlesPoolController> touchParticles;
    std::vector<Ref<CurtainAnimation>> curtains;
    float curtainsPauseTimer = 1;
    Ref<Node> tutorialView;
    Ref<Label> timerLabel;
    float timeDuration = 10;
    Ref<Slider> bonusProgressBar;
    float minBonusValue = 1;
    float maxBonusValue = 2;
    float bonusStep = 0.02f;
    Ref<Node> bonusHandler;
    Ref<Label> bonusLabel;
    std::string bonusTextTemplate = "x{0}";
    Ref<Node> uiHolder;
    std::vector<AudioClip> touchSounds;

    ManagerReference<AudioManager> _audioManager;
    Ref<GirlController> _girl;
    bool _shown = false;
    int _clothesIndex = 0;
    RoutineHandle _curtainsAnimationController;
    RoutineHandle _timer;
    bool _audioReady = true;
    int _currentTouchSoundIndex = 0;
};

}
