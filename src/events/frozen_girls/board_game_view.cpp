/*
 * Takes a roll of the dice board from the button to the payout, and shows the dice count and the
 * refill countdown. Roll settles everything up front: the step is drawn, the die is spent, the
 * pin's index moves and the reward is noted as owed. The sequence then plays out what is already
 * decided, pays near its end and unlocks the controls. The pop-up gets the reward's type and
 * amount for display alone and takes no part in the payment.
 */
#include "events/frozen_girls/board_game_view.h"

#include "core/numbers/value_formatter.h"
#include "ui/rewards/payout.h"
#include "ui/widgets/texts.h"

namespace quorral::events::frozen_girls {
namespace {

constexpr auto Die = FrozenGirlsEventCurrencyType::Dice;

}

void RewardAnimation::Describe(Fields& fields) {
    fields.Add("background", background).Add("rewardIcon", rewardIcon).Add("rewards", rewards);
    fields.Add("rewardAmountLabel", rewardAmountLabel).Add("rewardsViewHolder", rewardsViewHolder);
    fields.Add("backgroundFadeDuration", backgroundFadeDuration);
    fields.Add("backgroundFadeInValue", backgroundFadeInValue);
    fields.Add("backgroundFadeOutValue", backgroundFadeOutValue);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Signal("onShown", ShownEvent);
}

void RewardAnimation::OnCreated() {
    // Starts from the same values that ShowAnimation ends on, so that the first showing looks like
    // the later ones.
    background->SetAlpha(backgroundFadeOutValue);
    rewardsViewHolder->SetScale(unScaleValue);
    SetActive(false);
}

void RewardAnimation::SetReward(RewardType type, int amount) {
    const Sprite icon = ui::IconOf(rewards, type);
    if (!icon) return;
    rewardIcon->SetSprite(icon);
    rewardAmountLabel->SetText(ToReadableString(amount));
}

Sequence RewardAnimation::ShowAnimation(RewardType type, int amount) {
    constexpr float RestDuration = 0.5f;
    if (type == RewardType::None) return {};
    SetReward(type, amount);
    SetActive(true);
    // The pop-up hides itself as the last step, which makes it ready for the next roll. With the
    // default values it fades in for 0.5 seconds, grows for 0.4 and rests for 0.5 before it
    // leaves.
    return NewSequence()
        .Append(Fade(background, backgroundFadeInValue, backgroundFadeDuration))
        .Call([this] { ShownEvent.Raise(); })
        .Append(Scale(rewardsViewHolder, scaleValue, scaleDuration))
        .Wait(RestDuration)
        .Append(Scale(rewardsViewHolder, unScaleValue, scaleDuration))
        .Join(Fade(background, backgroundFadeOutValue, backgroundFadeDuration))
        .Call([this] { SetActive(false); });
}

void BoardGameView::Describe(Fields& fields) {
    fields.Add("diceButton", diceButton).Add("board", board).Add("uiElements", uiElements);
    fields.Add("timerLabel", timerLabel).Add("timerTextKey", timerTextKey);
    fields.Add("countLabel", countLabel).Add("countTextTemplate", countTextTemplate);
    fields.Add("rewardAnimation", rewardAnimation);
}

void BoardGameView::OnCreated() {
    _boardManager.emplace();
    diceButton->DiceButtonClickedEvent.Subscribe(this, &BoardGameView::Roll);
    _wallet->WalletUpdated.Subscribe(this, [this](FrozenGirlsEventCurrencyType currency) {
        if (currency == Die) UpdateCount();
    });
    UpdateCount();
}

void BoardGameView::FixedUpdate() {
    ui::ShowCountdown(*timerLabel, timerTextKey, _diceManager->TimeLeft());
}

void BoardGameView::Roll() {
    if (_wallet->GetCurrency(Die) <= 0) return;
    _analyticsManager->SendProductMovement(ProductAction::Spent, Die, "diceboard");
    _wallet->DecreaseCurrency(Die, 1);
    // Locks the controls until the last call of the sequence, so that a second roll cannot start
    // and replace _payTile.
    SetInteractable(false);

    // The step has to be drawn from the tile the pin still stands on, before MovePin changes the
    // index.
    const int step = _boardManager->GetTileStep(board->CurrentPinIndex());
    const Sequence roll = NewSequence().Append(diceButton->PlayAnimation(step));
    roll.Append(board->MovePin(step));

    // MovePin has already advanced the index, although nothing has been animated yet, so this is
    // the tile that the roll reaches.
    const int index = board->CurrentPinIndex();
    const TileWeight& tile = *_boardManager->GetReward(index);
    const Debt debt = _boardManager->OweReward(index);
    // The index and the debt are captured by value, since the action runs after Roll has returned.
    // The debt is marked as paid only once the reward has been credited.
    _payTile = ui::OweUntilPause(*this, [=, this] {
        _boardManager->ApplyReward(index);
        debt.Paid();
    });
    // A tile without a reward adds an empty animation, so payment and unlocking follow straight
    // after the walk.
    roll.Append(rewardAnimation->ShowAnimation(tile.item, tile.amount)).Call(_payTile).Call([this] {
        SetInteractable(true);
    });
}

void BoardGameView::SetInteractable(bool interactable) {
    for (const auto& element : uiElements) element->SetInteractable(interactable);
}

void BoardGameView::UpdateCount() {
    countLabel->SetText(FormatText(countTextTemplate, _diceManager->CurrentDices().ToString(),
                                   DiceManager::MaxDices));
}

}
