// The jackpot meter, which pays coins each time it is full, and the symbols that fly into it.
#pragma once

#include "engine/ui/slider.h"
#include "ui/rewards/icon_flight.h"
#include "ui/rewards/reward_pop_ups.h"

namespace quorral::locations {
class LocationController;
}

namespace quorral::slot_machine {

/// Active only while it plays. Several wins may be in flight at once.
class SlotMachineJackpotAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Adds the value to the meter at its end, and pays the debt, if any, with it. The meter then
    /// releases the callback.
    Sequence ShowValueAnimation(int progressValue, Action callback, Debt debt = {});
    /// Releases the callbacks of the wins that have reached the meter.
    void InvokeCallback();

private:
    void OnCreated() override { SetActive(false); }
    Sequence ShowReactionRewardAnimation(Vec2 start, ui::FlightTarget target);

    /// The icon at the meter: the model of the flying ones, and their target.
    Ref<Image> reactionIcon;
    Ref<Node> reactionsHolder;
    Ref<Node> startPosition;
    float scaleDuration = 0.3f;
    float scaleValue = 1.2f;
    float unScaleValue = 1;
    int maxInstanceCount = 5;
    float instanceCreationInterval = 0.3f;
    AudioClip arrivalClip;
    ui::IconFlight _flight;

    struct Win {
        Action callback;
        bool credited = false;
    };

    int _playing = 0;
    std::vector<std::shared_ptr<Win>> _wins;
    ManagerReference<AudioManager> _audioManager;
};

/// Its fill is the wallet's `Jackpot`. Its size is fixed when it is created.
class JackpotView : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnWalletUpdated(CurrencyType currency);
    void UpdateMaxValue();
    void UpdateValue();
    void UpdateView();
    void CheckMeter();
    int GetJackpotRewardValue() const;

    Ref<Slider> slider;
    Ref<Label> valueLabel;
    std::string valueTemplate = "{0}/{1}";
    Ref<ui::JackpotRewardAnimation> jackpotRewardAnimation;
    Ref<SlotMachineJackpotAnimation> slotMachineJackpotAnimation;

    int _currentValue = 0;
    int _maxValue = 0;
    bool _paying = false;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<locations::LocationController> _locationController;
};

}
