// A girl's reward bar: her dialogs' answers fill it, and each full bar pays energy.
#pragma once

#include "core/audio/audio_manager.h"
#include "core/save/data_saver.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "locations/dialogs/reward_manager.h"
#include "ui/rewards/icon_flight.h"

namespace quorral::locations::dialogs {

class RewardProgress : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Initialize(int girlId);
    /// Where in the world the next answer's icons start.
    void SetReactionStartPosition(Vec2 position) { _reactionStartPosition = position; }
    /// Stores the answer's points and pays for a full bar at once; the sequence only shows it.
    Sequence UpdateValue(AnswerReaction reaction);

    std::string DialogValueProgressKey() const;
    std::string DialogIterationsProgressKey() const;

private:
    void UpdateProgress();
    void UpdateProgressValue(int value);
    void SetProgressLabel(int value);
    Tween UpdateProgressLabel(int start, int end, float duration);
    Sequence FillBar(int from, int to);
    Sequence ShowValueAnimation(int newValue);
    Sequence ShowReactionRewardAnimation(Vec2 start, ui::FlightTarget target);
    Sequence CheckLimit(int newValue);
    Sequence ShowGrant(int remainder);

    std::string DialogValueProgressTemplate = "DialogProgress_Girl_{0}_Progress";
    std::string DialogIterationProgressTemplate = "DialogProgress_Girl_{0}_Iterations";
    Ref<Slider> progress;
    Ref<Label> progressLabel;
    /// {0} is the points and {1} the target.
    std::string progressTemplate = "{0}/{1}";
    Ref<Label> rewardValueLabel;
    Ref<Image> reactionIcon;
    Ref<Node> reactionsHolder;
    Ref<Node> rewardIcon;
    float valueChangeDuration = 0.6f;
    float scaleDuration = 0.3f;
    float scaleValue = 1.2f;
    float unScaleValue = 1;
    ui::IconFlight _flight;
    float instanceCreationInterval = 0.3f;
    float rewardScaleDuration = 0.5f;
    float rewardScaleValue = 1.4f;
    float rewardUnScaleDuration = 0.3f;
    float rewardUnScaleValue = 1;
    float rewardShakePositionDuration = 0.5f;
    float rewardShakePositionStrength = 20;
    float rewardShakeRotationDuration = 0.5f;
    float rewardShakeRotationStrength = 20;
    AudioClip reactionClip;
    AudioClip rewardClip;

    ManagerReference<RewardManager> _rewardManager;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<AudioManager> _audioManager;
    int _progressValue = 0;
    int _rewardValue = 0;
    int _girlId = 0;
    /// The bar's iteration.
    int _step = 1;
    Vec2 _reactionStartPosition;
};

}
