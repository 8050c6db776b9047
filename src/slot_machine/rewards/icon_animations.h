// The wins of roses, keys and tournament points: an icon grows at the reels, and it and its copies
// fly to where the reward is kept.
#pragma once

#include <deque>

#include "core/audio/audio_manager.h"
#include "core/save/owed_reward.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "secret_room/keys_progress_view.h"
#include "ui/rewards/flight.h"

namespace quorral::slot_machine {
namespace tournament {
class TournamentManager;
}

/// Active only while it plays. A win that comes meanwhile plays alongside, with icons of its own.
class IconRewardAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Credits the value, and runs the callback when the last icon has arrived. The debt, if any,
    /// is paid with the credit.
    virtual void ShowValueAnimation(int progressValue, Action callback, Debt debt = {}) = 0;

protected:
    /// What stands at the reels and flies last.
    using FirstItems = std::vector<Ref<Node>>;

    void OnCreated() override { SetActive(false); }
    void BeginPlay(Action callback);
    bool IsOnlyPlay() const { return _callbacks.size() == 1; }
    /// Ends one play.
    virtual void InvokeCallback();

    virtual Node& MakeIcon(Node& holder, float scale);
    Sequence Grow(const FirstItems& items, float duration);
    /// The copies one after another, then the first items, which are destroyed.
    Sequence FlyAll(int progressValue, const FirstItems& items);
    int IconsCount(int progressValue) const { return std::min(progressValue, maxInstanceCount); }

    Ref<Node> firstItemHolder;
    float startScaleValue = 0;
    float flyDuration = 0.7f;
    float flyScaleDuration = 0.3f;

private:
    Sequence ShowReactionRewardAnimation(Vec2 start, ui::FlightTarget target);
    Sequence Fly(NodeTarget item, ui::FlightTarget target, float duration,
                 std::function<void()> callback = {});

    Template iconTemplate;
    Ref<Node> mainItemsHolder;
    Ref<Node> startPosition;
    Ref<Node> endPosition;
    float endScaleValue = 1;
    int maxInstanceCount = 5;
    float flyScaleValue = 1;
    float instanceCreationInterval = 0.3f;
    AudioClip arrivalClip;
    ui::CurvedFlight _flight;

    /// One for each play that is under way.
    std::deque<Action> _callbacks;
    ManagerReference<AudioManager> _audioManager;
};

class SlotMachineRoseAnimation : public IconRewardAnimation {
public:
    void Describe(Fields& fields) override;
    void ShowValueAnimation(int progressValue, Action callback, Debt debt = {}) override;

private:
    float startDelay = 1;
    float endScaleDuration = 0.4f;
};

/// Shows its first icon on rays, and swells the button that the icons fly to.
class ButtonRewardAnimation : public IconRewardAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    Node& MakeIcon(Node& holder, float scale) override;
    FirstItems MakeFirstItems();
    Sequence SwellButton();
    /// Empty while another play still needs the button.
    Sequence ReleaseButton();
    Sequence ScaleButton(float scale, float duration, Ease ease);

    Ref<Node> _button;

private:
    Sprite icon;
    Template raysTemplate;
    Template particlesTemplate;
    float tournamentButtonScaleDuration = 0.2f;
    float tournamentButtonScaleValue = 1.1f;
    float tournamentButtonUnScaleDuration = 0.2f;
    float tournamentButtonUnScaleValue = 1;
    Ease tournamentButtonEase;
};

class SlotMachineKeyAnimation : public ButtonRewardAnimation {
public:
    void Describe(Fields& fields) override;
    void ShowValueAnimation(int progressValue, Action callback, Debt debt = {}) override;
    Sequence ScaleRoomButton(float scale, float duration, Ease ease) {
        return ScaleButton(scale, duration, ease);
    }

private:
    void PutAway();

    Ref<secret_room::KeysProgressView> keyProgressView;
};

class SlotMachineTournamentAnimation : public ButtonRewardAnimation {
public:
    void Describe(Fields& fields) override;
    /// While the tournament is not active it only runs the callback.
    void ShowValueAnimation(int progressValue, Action callback, Debt debt = {}) override;
    Sequence ScaleTournamentButton(float scale, float duration, Ease ease) {
        return ScaleButton(scale, duration, ease);
    }

private:
    void InvokeCallback() override;

    Ref<Canvas> canvas;

    ManagerReference<tournament::TournamentManager> _tournamentManager;
};

}
