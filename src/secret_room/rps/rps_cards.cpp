/*
 * Animates the cards of a match and swaps their sprites. The player's card has two sides, choice
 * and reward, and accepts input only after Show has finished; Reset returns it to its hidden
 * starting state for reuse. The opponent's card trades a question mark for her choice and back.
 * The animated methods return their sequence, so a caller can chain further steps.
 */
#include "secret_room/rps/rps_cards.h"

namespace quorral::secret_room::rps {
namespace {

/// Of each move of a flip or a reveal.
constexpr float Beat = 0.3f;

void ShowChoiceOn(Image& icon, const std::vector<CardView::Choice>& choices, ChoiceType type) {
    // A type without a sprite in the list leaves the icon as it was.
    if (const Sprite sprite = ui::IconOf(choices, type)) icon.SetSprite(sprite);
}

}

void CardView::Describe(Fields& fields) {
    fields.Add("choiceIcon", choiceIcon).Optional("rewardView", rewardView).Add("choices", choices);
    fields.Add("button", button).Add("normalState", normalState);
    fields.Add("selectedState", selectedState).Add("validState", validState);
    fields.Add("inValidState", inValidState).Add("canvasGroup", canvasGroup);
    fields.Add("fadeDuration", fadeDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
}

void CardView::OnCreated() {
    ShowSide(false);
    button->ClickedEvent.Subscribe(this, [this] { CardSelectedEvent.Raise(); });
}

void CardView::SetChoice(ChoiceType type) {
    ShowChoiceOn(*choiceIcon, choices, type);
}

void CardView::SetReward(CurrencyType type, int amount) {
    if (rewardView) rewardView->Show(type, amount);
}

// Narrows the card to zero width, swaps sides, widens it again and ends with a slight enlargement.
// The callback comes before the swap, so a reward set in it is in place when that side appears.
// The three moves take 0.3 s each, 0.9 s in all.
Sequence CardView::ShowReward(Action callback) {
    return NewSequence()
        .Append(Scale(this, Vec2{0, scaleValue}, Beat))
        .Call(callback)
        .Call([this] { ShowSide(true); })
        .Append(Scale(this, Vec2{1, scaleValue}, Beat))
        .Append(Scale(this, 1.3f, Beat));
}

// Undoes what a finished round may have left: a button disabled by SetValid, the enlarged scale
// and the reward side. The group stays closed to input until the next Show ends.
void CardView::Reset() {
    button->SetInteractable(true);
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    GetNode().SetScale(0);
    ShowSide(false);
}

void CardView::SetValid(bool valid) {
    SetLook(valid ? validState : inValidState);
    button->SetInteractable(valid);
}

Sequence CardView::Show() {
    return FadeAndScale(fadeInValue, scaleValue).Call([this] {
        canvasGroup->SetInteractable(true);
    });
}

// Also puts back the normal look, so a focused or invalid card loses that mark when its side
// changes. Cards without a reward view only toggle the icon.
void CardView::ShowSide(bool reward) {
    SetLook(normalState);
    choiceIcon->SetActive(!reward);
    if (rewardView) rewardView->SetActive(reward);
}

// Blocks input at the start for both directions. Show opens it again at its end, while Hide leaves
// it blocked, so a vanishing card cannot be pressed.
Sequence CardView::FadeAndScale(float alpha, float scale) {
    canvasGroup->SetInteractable(false);
    return NewSequence()
        .Append(Fade(canvasGroup, alpha, fadeDuration))
        .Join(Scale(this, scale, scaleDuration));
}

void GirlCardView::Describe(Fields& fields) {
    fields.Add("choiceIcon", choiceIcon).Add("questionIcon", questionIcon).Add("choices", choices);
}

void GirlCardView::OnCreated() {
    choiceIcon->GetNode().SetScale(0);
    questionIcon->SetScale(1);
}

void GirlCardView::SetChoice(ChoiceType type) {
    ShowChoiceOn(*choiceIcon, choices, type);
}

// The question mark shrinks to nothing before the choice grows, so the two are not seen together.
// SetChoice has to come first, or the icon revealed is the earlier one.
Sequence GirlCardView::ShowChoice() {
    return NewSequence()
        .Append(Rotate(questionIcon, 45, Beat / 2))
        .Join(Scale(questionIcon, 1.2f, Beat))
        .Append(Rotate(questionIcon, -45, Beat / 2))
        .Append(Rotate(questionIcon, 0, Beat / 2))
        .Append(Scale(questionIcon, 0, Beat))
        .Append(Scale(choiceIcon, 1, Beat));
}

Sequence GirlCardView::HideChoice() {
    // A reveal may have been cut short in mid-wobble.
    questionIcon->SetRotation(0);
    return NewSequence().Append(Scale(choiceIcon, 0, Beat)).Append(Scale(questionIcon, 1, Beat));
}

Sequence GirlCardView::ShowBubble() {
    return NewSequence().Append(Scale(this, 1, Beat));
}

Sequence GirlCardView::HideBubble() {
    return NewSequence().Append(Scale(this, 0, Beat));
}

}
