// One answer button of the dialog window.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "locations/dialogs/reward_manager.h"

namespace quorral::locations::dialogs {

// The window reuses these buttons for one question after another, so text and reaction are set
// anew before a button is shown.
class AnswerView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetText(std::string text) { label->SetText(std::move(text)); }
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
    void SetReaction(AnswerReaction reaction) { _reaction = reaction; }
    // Pass the same owner to RemoveSelectionAction to drop the action again.
    Subscription AddSelectionAction(const Object* owner, std::function<void()> action) {
        return button->ClickedEvent.Listen(owner, std::move(action));
    }
    void RemoveSelectionAction(const Object* owner) { button->ClickedEvent.Unsubscribe(owner); }

    Sequence SetVisible(bool visible);
    /// A selected button takes the colour of its answer's reaction.
    Sequence SetSelected(bool selected);
    Vec2 GetReactionIconPosition() const { return reactionIconStartPosition->WorldPosition(); }

private:
    // Pairs a reaction with the picture of a selected button; `color` is a whole sprite, not a
    // tint.
    struct Reaction {
        AnswerReaction reaction = AnswerReaction::Invalid;
        Sprite color;

        void Describe(Fields& fields) { fields.Add("reaction", reaction).Add("color", color); }
    };

    Ref<Label> label;
    Ref<Button> button;
    Sprite normalColor;
    std::vector<Reaction> reactions;
    Ref<Node> reactionIconStartPosition;
    Ref<CanvasGroup> canvasGroup;
    // Fade and scale run together, so with these defaults a button takes 0.2 seconds, not 0.4, to
    // appear.
    float fadeDuration = 0.2f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    float scaleDuration = 0.2f;
    float scaleValue = 1;
    float unScaleValue = 0;

    // Stays Invalid until the first SetReaction, and then keeps the last answer's value while the
    // button is hidden.
    AnswerReaction _reaction = AnswerReaction::Invalid;
};

}
