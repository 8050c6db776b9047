/*
 * Loads the current location's room, wires its controls and opens and closes the upgrade mode
 * around it. OnCreated starts Begin, which awaits InitializeRoom and then subscribes to the
 * buttons and to LocationSwitchedEvent; from then on each switch runs InitializeRoom again. _room
 * is null while a room loads, or when none could be loaded, so the handlers that input can reach
 * test it first. Page numbers of the scroll, positions in the room and girl indexes in the
 * progress are used interchangeably, so their order has to agree.
 */
#include "locations/room/location_view.h"

#include "core/config/resource_loader.h"
#include "ui/widgets/paging.h"

namespace quorral::locations {

void LocationView::Describe(Fields& fields) {
    fields.Add("upgradeButton", upgradeButton).Add("roomsHolder", roomsHolder);
    fields.Add("phrasesProvider", phrasesProvider);
    fields.Add("roomCompletedAnimation", roomCompletedAnimation);
    fields.Add("photoFlyAnimation", photoFlyAnimation).Add("trainingPhoto", trainingPhoto);
    fields.Add("chatNotificationClip", chatNotificationClip);
    fields.Add("showUpgradePanelButton", showUpgradePanelButton);
    // initialRoom may be missing, in which case InitializeRoom loads the first room by its path
    // like the others.
    fields.Optional("initialRoom", initialRoom).Add("navigationButtonsView", navigationButtonsView);
    fields.Add("arrowLeft", arrowLeft).Add("arrowRight", arrowRight);
    fields.Add("paginationManager", paginationManager);
    fields.Signal("onUpgradeCompleted", OnUpgradeCompleted);
    fields.Operation("UpdateArrowsVisibility", [this] { UpdateArrowsVisibility(); });
}

void LocationView::OnCreated() {
    DeliverMissedPhotos(*_locationController, *_chatManager);
    StartRoutine(Begin());
}

// The subscriptions wait for the first load to end, so no click or switch is handled while it
// runs.
Routine LocationView::Begin() {
    co_await InitializeRoom();
    upgradeButton->ClickedEvent.Subscribe(this, &LocationView::EnterUpgradeMode);
    _locationController->LocationSwitchedEvent.Subscribe(this, &LocationView::SwitchRoom);
    phrasesProvider->IdlenessEvent.Subscribe(this,
                                             [this](const std::string& term) { Say(term, false); });
    arrowLeft->ClickedEvent.Subscribe(this, &LocationView::MoveLeft);
    arrowRight->ClickedEvent.Subscribe(this, &LocationView::MoveRight);
}

void LocationView::SwitchRoom() {
    // Stopping the previous load keeps two quick switches from each putting a room into the
    // holder.
    _loading.Stop();
    _loading = StartRoutine(InitializeRoom());
}

Routine LocationView::InitializeRoom() {
    // Cleared before the load, so that taps and arrows do not act on the old room, which is still
    // in view.
    _room = nullptr;
    const int locationId = _locationController->CurrentLocationId();
    // The exchange empties initialRoom, so it serves one time at most. A later return to the first
    // location loads "Prefabs/Rooms/Room_1", and a start in another location drops it unused.
    Template source = std::exchange(initialRoom, {});
    if (!source || locationId != LocationController::FirstLocationId) {
        source = co_await ResourceLoader::Load<Template>(FormatText(RoomPath, locationId));
    }
    // The old room stays in view until now, so that no frame is empty.
    roomsHolder->DestroyChildren();
    // Without a template the holder stays empty and _room stays null.
    if (!source) co_return;
    _room = Instantiate<Room>(source, *roomsHolder);
    SetUpRoom();
    // Started separately and not awaited, so that Begin can go on to its subscriptions.
    StartRoutine(LeadOn());
}

void LocationView::SetUpRoom() {
    paginationManager->Bind(ScrollSnap());
    ShowUpgradeOffer();
    navigationButtonsView->SetActive(_room->SwipeEnabled());
    UpdateArrowsVisibility();
    ScrollSnap().SelectionPageChangedEvent.Subscribe(this, &LocationView::SetArrowsActive);
    _room->buttonShortPressedEvent.Subscribe(
        this, [this] { Say(phrasesProvider->GetOnClickPhrase(), true); });
    _room->buttonLongPressedEvent.Subscribe(this, &LocationView::EnterUpgradeMode);
    // A new room knows nothing of the progress, so each girl is brought to the look she has
    // already earned.
    for (int i = 0; i < _room->GirlsCount(); ++i) UpgradeGirlView(i, true);
}

// Reads the current location, so a purchase has to complete its step before calling this; the last
// step then withdraws the offer.
void LocationView::ShowUpgradeOffer() {
    const bool offered = !_locationController->CheckLocationCompletion();
    showUpgradePanelButton->SetActive(offered);
    if (auto* timer = _room->GetNode().Get<UpgradeModeTimer>()) timer->SetEnabled(offered);
}

void LocationView::UpgradeGirlView(int girlIndex, bool immediately, Action callback) {
    // The progress keeps the girls it was made with, so a room may hold one that it lacks. She is
    // skipped, and the callback is not passed on.
    if (!_room || !_locationController->GirlDataExists(_room->GetGirlId(girlIndex))) return;
    // Trainings do not count here: with a dialog and a training completed, the look is 1.
    const int look = _locationController->CountCompletedSteps(StepType::Dialog, girlIndex);
    _room->UpdateStates(girlIndex, look, immediately, callback);
}

void LocationView::Say(const std::string& term, bool playAudio) {
    if (_room) _room->ShowBubble(ScrollSnap().CurrentPage(), term, {}, playAudio);
}

Routine LocationView::LeadOn() {
    // The bars that the celebration moves are created after this page.
    co_await NextFrame();
    // Once the next location is unlocked it becomes the highest itself. If 3 is complete and 4 is
    // configured but not yet opened, 3 is celebrated again; after 4 is opened, 4 is the one
    // tested.
    const int highest = _locationController->MaxLocationId();
    if (_locationController->CheckLocationCompletion(highest) &&
        _locationController->LocationConfigured(highest + 1)) {
        Celebrate(highest);
    }
}

void LocationView::Celebrate(int locationId) {
    // Both LeadOn and a purchase's follow-up can get here, and the switch below loads a room whose
    // LeadOn may call again. Calls made while the animation runs are dropped.
    if (roomCompletedAnimation->IsRunning()) return;
    roomCompletedAnimation->ShowAnimation();
    // The map goes on from the current location.
    if (_locationController->CurrentLocationId() != locationId) {
        _locationController->SwitchLocation(locationId);
    }
}

void LocationView::BlockSwipe(bool blocked) {
    if (_room) _room->BlockSwipe(blocked);
    navigationButtonsView->SetActive(!blocked);
}

void LocationView::MoveLeft() {
    if (_room) ScrollSnap().PreviousScreen();
}

void LocationView::MoveRight() {
    if (_room) ScrollSnap().NextScreen();
}

void LocationView::SetArrowsActive(int selectedIndex) {
    if (!_room) return;
    ui::ShowPageArrows(*arrowLeft, *arrowRight, selectedIndex, ScrollSnap().PageCount());
}

void LocationView::EnterUpgradeMode() {
    // ShowUpgradeOffer deactivates this button when the location is complete, so a long press then
    // does nothing.
    if (!_room || !showUpgradePanelButton->IsActiveAndEnabled()) return;
    paginationManager->SetActive(false);
    showUpgradePanelButton->Disappear();
    if (_room->SwipeEnabled()) navigationButtonsView->SetActive(false);
    OpenUpgradeWindow();
}

void LocationView::OpenUpgradeWindow() {
    OnUpgradeButtonClicked.Raise();
    _windowsManager->Open("UpgradesWindow", {Callback<int, int>{this, &LocationView::UpgradeGirl},
                                             Action{this, &LocationView::OnUpgradeWindowCanceled}});
}

void LocationView::OnUpgradeWindowCanceled() {
    // Mirrors EnterUpgradeMode: a room without swiping never gets the navigation buttons back,
    // because it did not show them before.
    if (_room && _room->SwipeEnabled()) navigationButtonsView->SetActive(true);
    showUpgradePanelButton->Appear();
    OnUpgradePanelClosed();
}

void LocationView::OnUpgradePanelClosed() {
    if (_room) _room->BlockLongPressButton(false);
    paginationManager->SetActive(true);
}

}
