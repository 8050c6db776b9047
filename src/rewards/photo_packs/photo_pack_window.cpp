/*
 * Shows one photo pack as a row of cards that are turned in order, and the button that opens it.
 * The manager owns the progress: a click travels from the card's event to TurnCard, which has the
 * manager pay and advance the step, and the row is then redrawn from that step. Window and button
 * both poll the time left at each fixed step, the one to close itself and the other to hide.
 */
#include "rewards/photo_packs/photo_pack_window.h"

#include "ui/widgets/currency_view.h"

namespace quorral::rewards::photo_packs {

void PhotoPackRewardView::Describe(Fields& fields) {
    fields.Add("rewards", rewards).Optional("icon", icon).Optional("amountLabel", amountLabel);
}

void PhotoPackRewardView::UpdateView(CurrencyType type, int amount) {
    const Sprite sprite = ui::IconOf(rewards, type);
    // A currency without an icon in the list leaves both the picture and the amount as they were.
    if (sprite && icon) icon->SetSprite(sprite);
    if (sprite && amountLabel) amountLabel->SetText(ui::AmountText(amount));
}

void CardView::Describe(Fields& fields) {
    fields.Add("front", front).Add("back", back).Add("unlockButton", unlockButton);
    fields.Add("padlock", padlock).Add("rewardsHolder", rewardsHolder);
    fields.Add("rewardViewTemplate", rewardViewTemplate);
}

void CardView::OnCreated() {
    front->SetScale({1, 1});
    // The turn is made by width alone: the back starts at zero width and widens once the front has
    // narrowed to nothing.
    back->SetScale({0, 1});
    unlockButton->ClickedEvent.Subscribe(this, [this] { ButtonClickedEvent.Raise(); });
}

Sequence CardView::Show(bool immediately) {
    // Only the turn itself is skipped; the bounce of 0.4 + 0.3 s plays in both cases.
    const float duration = immediately ? 0 : TurnDuration;
    return NewSequence()
        .Append(Scale(front, {0, 1}, duration))
        .Append(Scale(back, 1, duration))
        .Append(Scale(back, BounceScale, BounceUpDuration))
        .Append(Scale(back, 1, BounceDownDuration));
}

void CardView::AddReward(CurrencyType type, int amount) {
    Instantiate<PhotoPackRewardView>(rewardViewTemplate, *rewardsHolder).UpdateView(type, amount);
}

void PhotoPackWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("cards", cards).Add("timerLabel", timerLabel).Add("timerTextKey", timerTextKey);
}

void PhotoPackWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    args.Read(0, _packId);
    const config::PhotoPack* pack = _photoPackManager->GetPack(_packId);
    // An unknown pack gets no cards set up. A known one needs at least as many cards as the window
    // has, since at() throws beyond its end.
    for (int i = 0; pack && i < std::ssize(cards); ++i) {
        CardView& card = *cards[i];
        for (const config::Reward& reward : pack->cards.at(i).rewards) {
            // Leaves out only the display: the manager's ApplyReward does not check the locker.
            if (reward.rewardType == CurrencyType::Snacks && !_secretRoomLocker->Unlocked())
                continue;
            card.AddReward(reward.rewardType, reward.amount);
        }
        // At step 2, cards 0 and 1 open already turned. A completed pack's step equals its number
        // of cards, so all of them do.
        if (i < _photoPackManager->GetStep(_packId)) card.Show(true);
        card.ButtonClickedEvent.Subscribe(this, [this, i] { TurnCard(*cards[i]); });
    }
    UpdateAvailability();
}

void PhotoPackWindow::TurnCard(CardView& card) {
    card.Show(false);
    // Pays the pack's current step, whichever card was clicked, so it matters that only the
    // current card's button is enabled. The step must advance before the row is refreshed.
    _photoPackManager->CompleteStep(_packId);
    UpdateAvailability();
}

void PhotoPackWindow::UpdateAvailability() {
    const int current = _photoPackManager->GetStep(_packId);
    for (int i = 0; i < std::ssize(cards); ++i) {
        // At step 2, card 2 can be clicked, the earlier ones are merely disabled and the later
        // ones carry a padlock. A step of -1 disables and padlocks the whole row.
        cards[i]->SetButtonInteractable(i == current);
        cards[i]->SetPadlock(i > current);
    }
}

void PhotoPackWindow::FixedUpdate() {
    // Until Open has read the id, the time left would be the minimum and the window would close at
    // once.
    if (_packId.empty()) return;
    const TimeSpan left = _photoPackManager->GetTimeLeft(_packId);
    left > TimeSpan::Zero() ? UpdateTimer(left) : Close();
}

void PhotoPackButton::Describe(Fields& fields) {
    fields.Add("packId", packId).Add("windowKey", windowKey).Add("button", button);
    fields.Optional("timerLabel", timerLabel).Add("timerTextTemplate", timerTextTemplate);
}

void PhotoPackButton::OnCreated() {
    button->ClickedEvent.Subscribe(this, [this] { _windowsManager->Open(windowKey, {packId}); });
    _photoPackManager->PacksUpdatedEvent.Subscribe(this, &PhotoPackButton::CheckPackAvailability);
    // The packs may have been checked before this button subscribed, so it does not wait for the
    // next event.
    CheckPackAvailability();
}

void PhotoPackButton::CheckPackAvailability() {
    const bool running = !packId.empty() && _photoPackManager->IsPackActive(packId);
    SetActive(running);
    if (running) UpdateTimer(_photoPackManager->GetTimeLeft(packId));
}

void PhotoPackButton::UpdateTimer(TimeSpan timeLeft) {
    if (timerLabel) timerLabel->SetText(FormatText(timerTextTemplate, ui::CountdownText(timeLeft)));
}

}
