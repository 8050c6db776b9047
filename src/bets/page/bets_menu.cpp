/*
 * Greys out the menu entries while the bets are locked, opens the tutorial window on visits to the
 * page until its lesson is completed, and keeps the badge in step with the manager's events.
 */
#include "bets/page/bets_menu.h"

namespace quorral::bets {

void BetButtonLocker::Describe(Fields& fields) {
    fields.Add("menuItem", menuItem).Add("topMenuItem", topMenuItem);
}

void BetButtonLocker::OnStarted() {
    _availability.emplace().BetsAvailableEvent.Subscribe(this, &BetButtonLocker::UpdateButtons);
    UpdateButtons();
}

void BetButtonLocker::UpdateButtons() {
    menuItem->SetEnabled(_availability->Active());
    topMenuItem->SetEnabled(_availability->Active());
}

void BetButtonLocker::OnPointerDown(const PointerEvent&) {
    // _availability is empty until OnStarted, so a press before that does nothing.
    if (_availability && !_availability->Active()) {
        _windowsManager->Open("BetsUnlockConditionWindow");
    }
}

void BetsTutorialButton::OnCreated() {
    betsMenuItem->SwitchedOnEvent.Subscribe(this, &BetsTutorialButton::OnPageOpened);
}

void BetsTutorialButton::OnPageOpened() {
    TutorialContainer& lesson = *_tutorialManager->GetTutorial(tutorial::Bets);
    if (lesson.Completed()) return;
    _windowsManager->Open("BetsTutorialWindow");
    lesson.MoveNext();
}

void BetsNotificationWatcher::OnCreated() {
    // Called directly first, since a loaded save can hold unclaimed wins without an event being
    // raised.
    Refresh();
    _betsManager->SelectedBetsUpdatedEvent.Subscribe(this, &BetsNotificationWatcher::Refresh);
    _betsManager->CollectedBetEvent.Subscribe(this, &BetsNotificationWatcher::Refresh);
}

void BetsNotificationWatcher::Refresh() {
    const auto wins = std::ranges::count_if(_betsManager->GetSelectedBets(), [](const auto& bet) {
        // No IsWon test is needed, as FinishMatches marks losses as collected.
        return bet->status == Status::Finished && !bet->collected;
    });
    ShowCount(static_cast<int>(wins));
}

}
