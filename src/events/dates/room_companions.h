// The components that follow the dates room: its speech bubbles, its tutorial and its roses.
#pragma once

#include "events/dates/room_controller.h"
#include "events/dates/roses_manager.h"
#include "ui/girls/bubble.h"
#include "ui/tutorial/tutorial_components.h"

namespace quorral::events::dates {

/// Has the shown girl greet the player, answer taps and react to picks.
class BubbleController : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowEntranceBubble();
    void ShowBubble(BubbleType type);

    /// False for a while after each tap that she has answered.
    bool Clickable = true;

private:
    struct BubbleSound {
        BubbleType type = BubbleType::Entrance;
        std::vector<AudioClip> sounds;

        void Describe(Fields& fields) { fields.Add("type", type).Add("sounds", sounds); }
    };

    void OnStarted() override;
    void OnGirlClicked();
    void SetClickable(bool value);

    Ref<ui::Bubble> bubble;
    Ref<ui::SwipeHandler> touchHandler;
    /// Seconds.
    int clickTimer = 3;
    Ref<RoomController> roomController;
    Ref<GirlsController> girlsController;
    std::vector<BubbleSound> sounds;

    ManagerReference<RoomEventManager> _roomEventManager;
    ManagerReference<AudioManager> _audioManager;
};

/// Advances the tutorial when the first shuffle ends.
class DatesTutorialController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<RoomController> roomController;
    ui::TutorialLink _tutorial;
};

/// The roses out of their cap, and below it the time to the next one.
class RosesView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void FixedUpdate() override;
    void Draw();

    Ref<Label> valueLabel;
    std::string valueTemplate = "{0}/{1}";
    Ref<Label> statusLabel;
    /// {0} is the roses of one regeneration and {1} the time left.
    Term timerEnergyTemplate;

    bool _countDownActive = false;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<RosesManager> _rosesManager;
};

}
