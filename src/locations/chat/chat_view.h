// The list of one chat's messages, and its rows.
#pragma once

#include "engine/scene/template.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "locations/chat/chat_config.h"
#include "locations/chat/photo_source.h"

namespace quorral::locations::photo_chat {

/// Shakes its node now and then.
class PadlockIdleAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    float duration = 0.3f;
    float delay = 5;
    float strength = 1;
};

class MessageView : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::string dateText, std::string labelTerm, Sprite photoSprite, Sprite blurred,
                    bool special);
    /// Only a special message can look locked.
    void SetLock(bool locked);
    void SetDate(std::string text);
    void SetLabel(std::string term);
    void SetPhoto(Sprite sprite);
    void SetBlurred(Sprite sprite);

    Event<> MessageClickedEvent;

private:
    void OnCreated() override;
    void RebuildLayout();

    Ref<Label> date;
    Ref<Label> label;
    std::vector<Ref<Node>> messageHolder;
    Ref<Image> photo;
    Ref<Image> blurredPhoto;
    Ref<Node> padlock;
    Ref<Node> hotLabel;
    Ref<Button> openViewButton;

    bool _special = false;
};

class ChatView : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide() { canvasGroup->SetAlpha(0); }
    void Show() { canvasGroup->SetAlpha(1); }
    void Clear();
    /// Dated with the day it was received.
    void AddMessage(const config::MessageData& data, DateTime received);
    /// Ignores an index outside the rows.
    void UnlockMessage(int index, bool unlocked);
    /// Shows the list in the next frame, at its newest message.
    Routine ForceScrollDown();

    /// With the index of the tapped row.
    Event<int> OpenPhotoViewEvent;

private:
    PhotoSource _photos;
    Template messageTemplate;
    Ref<Node> messagesHolder;
    Ref<ScrollView> scrollRect;
    Ref<CanvasGroup> canvasGroup;
    /// Shown while there are no rows.
    Ref<Node> placeholder;

    std::vector<Ref<MessageView>> _messages;
};

}
