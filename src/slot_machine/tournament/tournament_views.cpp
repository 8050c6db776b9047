/*
 * Shows the tournament on the slot screen and in its windows. The button polls the manager on
 * fixed steps and hides itself when the tournament is inactive, while the reward, player and
 * avatar views hold no tournament logic and show or report what they are given.
 */
#include "slot_machine/tournament/tournament_views.h"

#include "core/numbers/value_formatter.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/util/list_extensions.h"
#include "ui/widgets/texts.h"

namespace quorral::slot_machine::tournament {

void TournamentButton::Describe(Fields& fields) {
    fields.Add("timerLabel", timerLabel).Add("placeLabel", placeLabel).Add("button", button);
}

void TournamentButton::OnCreated() {
    button->ClickedEvent.Subscribe(this, &TournamentButton::OpenWindow);
    // A hidden button gets no fixed steps, so the tournament's start has to wake it.
    _tutorialManager->TutorialCompletedEvent.Subscribe(this, [this](const std::string& id) {
        if (id != tutorial::SlotMachine) return;
        // Activation comes first, so that the update can hide the button again if the time is
        // already over.
        SetActive(true);
        FixedUpdate();
    });
    // Sets the texts or hides the button at once, without waiting for a step.
    FixedUpdate();
}

void TournamentButton::FixedUpdate() {
    if (!_tournamentManager->Active()) return SetActive(false);
    const TimeSpan left = _tournamentManager->TimeLeft();
    const std::pair now{static_cast<int>(left.TotalSeconds()),
                        _tournamentManager->CurrentPlayer().points};
    // Stores the new pair and compares the old one, so the texts and the ranking are redone at
    // most when the second or the player's points change. A place lost to an opponent's gain shows
    // with the next second.
    if (std::exchange(_shownSecondAndPoints, now) == now) return;

    timerLabel->SetText(ui::CountdownText(left, "h:m:s"));
    // The manager counts places from 0, so the leader's 0 is shown as 1.
    placeLabel->SetText(std::to_string(_tournamentManager->CurrentPlayerPlace() + 1));
}

void TournamentButton::OpenWindow() {
    const bool entered = _tournamentManager->CurrentPlayer().points >= EntryPoints;
    _windowsManager->Open(entered ? "TournamentWindow" : "TournamentEntryWindow");
}

void RewardView::Describe(Fields& fields) {
    fields.Add("icon", icon).Add("amountLabel", amountLabel).Add("rewards", rewards);
}

void RewardView::UpdateView(RewardType type, int amount) {
    LogInfo("type = {}", EnumName(type));
    const Reward* look = FindBy(rewards, &Reward::rewardType, type);
    // A type without a look gets an empty sprite, so no earlier icon stays behind.
    icon->SetSprite(look ? look->sprite : Sprite());
    amountLabel->SetText(ToCurrencyString(amount));
}

// The optional parts may be absent from a layout, which is why the setters test them before use.
// The prize places and both colors are required.
void PlayerView::Describe(Fields& fields) {
    fields.Optional("border", border).Optional("background", background).Optional("avatar", avatar);
    fields.Optional("nicknameLabel", nicknameLabel).Optional("pointsLabel", pointsLabel);
    fields.Optional("placeLabel", placeLabel).Add("prizePlaces", prizePlaces);
    fields.Add("defaultPlayerColor", defaultPlayerColor);
    fields.Add("currentPlayerColor", currentPlayerColor);
    fields.Optional("editIcon", editIcon).Optional("editButton", editButton);
    fields.Optional("rewardsHolder", rewardsHolder);
    fields.Optional("rewardViewTemplate", rewardViewTemplate);
}

void PlayerView::SetAvatar(const Sprite& sprite) {
    if (avatar) avatar->SetSprite(sprite);
}

void PlayerView::SetNicknameLabel(const std::string& nickname) {
    if (nicknameLabel) nicknameLabel->SetText(nickname);
}

void PlayerView::SetPointsLabel(int points) {
    if (pointsLabel) pointsLabel->SetText(ToCurrencyString(points));
}

void PlayerView::SetPlaceLabel(int place) {
    if (placeLabel) placeLabel->SetText(std::to_string(place));
    // Each label is switched on or off, so a view given a new place drops its old badge. The place
    // must count from the same number as the prize places.
    for (const PrizePlace& prize : prizePlaces) prize.label->SetActive(prize.place == place);
}

// Every part is set for both values, so a view can pass from the player to an opponent.
void PlayerView::SetCurrentPlayer(bool current) {
    if (background) background->SetColor(current ? currentPlayerColor : defaultPlayerColor);
    if (border) border->SetEnabled(current);
    if (editIcon) editIcon->SetActive(current);
    if (editButton) editButton->SetInteractable(current);
}

// Adds one more view on each call and removes none, so filling the same holder twice shows the
// rewards twice.
void PlayerView::AddReward(RewardType type, int amount) {
    if (!rewardsHolder || !rewardViewTemplate) return;
    Instantiate<RewardView>(rewardViewTemplate, *rewardsHolder).UpdateView(type, amount);
}

void TournamentAvatarView::OnCreated() {
    // Forwards switching off as well as on, so a listener must check the value before it takes the
    // avatar as chosen.
    toggle->ValueChangedEvent.Subscribe(this, [this](bool on) { AvatarSelectedEvent.Raise(on); });
}

}
