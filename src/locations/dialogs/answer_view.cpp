/*
 * Animates an answer button in and out and swaps its picture to match the reaction of the answer.
 * Both methods return a sequence, so the caller can place them in a longer one.
 */
#include "locations/dialogs/answer_view.h"

#include "core/util/list_extensions.h"
#include "engine/ui/image.h"

namespace quorral::locations::dialogs {

void AnswerView::Describe(Fields& fields) {
    fields.Add("label", label).Add("button", button).Add("normalColor", normalColor);
    fields.Add("reactions", reactions).Add("reactionIconStartPosition", reactionIconStartPosition);
    fields.Add("canvasGroup", canvasGroup).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue);
}

Sequence AnswerView::SetVisible(bool visible) {
    return NewSequence()
        .Append(Scale(this, visible ? scaleValue : unScaleValue, scaleDuration))
        .Join(Fade(canvasGroup, visible ? fadeInValue : fadeOutValue, fadeDuration));
}

Sequence AnswerView::SetSelected(bool selected) {
    return NewSequence().Call([=, this] {
        // Runs when the sequence gets here, so it uses the reaction set by then; a reaction that
        // is not in the list gives a selected button an empty sprite.
        const Reaction* match = FindBy(reactions, &Reaction::reaction, _reaction);
        const Sprite selectedColor = match ? match->color : Sprite();
        button->GetNode().Require<Image>().SetSprite(selected ? selectedColor : normalColor);
    });
}

}
