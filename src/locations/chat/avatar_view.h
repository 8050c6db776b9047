// A girl's avatar in the strip of chats, and the hint that a closed chat answers with.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locations/progress/location_controller.h"
#include "ui/menus/badges.h"

namespace quorral::locations::photo_chat {

// Initialize ties the avatar to its toggle; before that, taps raise no events here. Selection by
// code goes through Activate, selection by the player through the toggle.
class AvatarView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Initialize(Sprite sprite, const std::string& term);
    bool Active() const { return toggle->IsOn(); }
    void SetPhoto(Sprite sprite);
    void SetToggleGroup(Ref<ToggleGroup> group) { toggle->SetGroup(group); }
    // Separate from the online status: a closed chat's avatar has to stay interactable if a tap is
    // to bring up the hint.
    void Enable(bool interactable) { toggle->SetInteractable(interactable); }
    void SetLocalizedLabel(const std::string& term);
    /// Selects or deselects it without raising anything.
    void Activate(bool on);
    // Changes the size alone and leaves the toggle as it is.
    void Animate(bool on);
    void SetOnlineStatus(bool online);
    void UpdateNotification(int count) { notificationIndicator->SetCounter(count); }

    Event<> ChatSelectedEvent;
    Event<> OfflineChatClickedEvent;

private:
    void OnValueChanged(bool on);

    Ref<Image> photo;
    Ref<Node> border;
    Ref<Image> status;
    Ref<Label> localizedLabel;
    Ref<Toggle> toggle;
    Ref<ui::NotificationIndicator> notificationIndicator;
    float scaleDuration = 0.3f;
    float scaleValue = 1.2f;
    float unScaleValue = 1;
    Color onlineColor;
    Color offlineColor;
    /// Tints the photo of a chat that is still closed.
    Color offlineTint;

    // Until SetOnlineStatus is called, a tap counts as choosing an open chat.
    bool _online = true;
};

// Each ShowInfo starts the hint afresh, even while the last one is still moving.
class OfflineChatView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ShowInfo(int chatId, const std::string& girlNameKey);

private:
    // Taken before any hint has moved the node, so that each one can start from the same place.
    void OnCreated() override { _startPosition = GetNode().Position(); }

    Ref<Label> label;
    Vec2 changeEndPosition;
    Ref<CanvasGroup> changeCanvasGroup;
    /// Both are terms.
    std::string currentRoomTextTemplate = "Upgrade {0} to open the chat";
    // Here `{0}` is the room's number and `{1}` the name, whereas in the other term `{0}` is the
    // name.
    std::string nextRoomTextTemplate = "Unlock Room {0} to chat with {1}";

    ManagerReference<LocationController> _locationController;
    // Kept so that the next hint can stop this one.
    Sequence _sequence;
    Vec2 _startPosition;
};

}
