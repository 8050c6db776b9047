// The cards of a match: the player's three, and the opponent's with its hidden choice.
#pragma once

#include "engine/ui/canvas.h"
#include "secret_room/rps/rps_rewards.h"
#include "ui/rewards/reward_icons.h"

namespace quorral::secret_room::rps {

/// "RPSCardView" in templates.
class CardView : public Behaviour {
public:
    using Choice = ui::RewardIcon<ChoiceType>;

    void Describe(Fields& fields) override;

    void SetChoice(ChoiceType type);
    void SetReward(CurrencyType type, int amount);
    /// Flips the card over to its reward. The callback runs while it is seen edge on.
    Sequence ShowReward(Action callback = {});
    /// Out of sight, with its choice up.
    void Reset();
    void SetFocused(bool focused) { SetLook(focused ? selectedState : normalState); }
    /// An invalid card cannot be pressed.
    void SetValid(bool valid);
    Sequence Show();
    Sequence Hide() { return FadeAndScale(fadeOutValue, unScaleValue); }

    Event<> CardSelectedEvent;

private:
    void OnCreated() override;

    void SetLook(const Sprite& look) { button->GetNode().Require<Image>().SetSprite(look); }
    void ShowSide(bool reward);
    Sequence FadeAndScale(float alpha, float scale);

    Ref<Image> choiceIcon;
    Ref<RewardView> rewardView;
    std::vector<Choice> choices;
    Ref<Button> button;
    Sprite normalState;
    Sprite selectedState;
    Sprite validState;
    Sprite inValidState;
    Ref<CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    float scaleDuration = 0.5f;
    float scaleValue = 1;
    float unScaleValue = 0;
};

class GirlCardView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetChoice(ChoiceType type);
    /// The question mark wobbles and gives way to her choice.
    Sequence ShowChoice();
    Sequence HideChoice();
    Sequence ShowBubble();
    Sequence HideBubble();

private:
    void OnCreated() override;

    Ref<Image> choiceIcon;
    Ref<Node> questionIcon;
    std::vector<CardView::Choice> choices;
};

}
