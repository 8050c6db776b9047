/*
 * Draws the room from CoachesBonusManager and turns button clicks into calls on it. What depends
 * on the clock, namely the free activation, the bonus timer and the activated marks, is polled on
 * each fixed step. Levels, prices and bonus values are pushed instead, by RefreshCoaches and
 * SelectCoach, after a page change, a purchase or a return from another window. The page index
 * picks both the view and the coach's manager, so the two lists must keep the same order.
 */
#include "secret_room/coaches/coaches_room_view.h"

#include "secret_room/purchases.h"

namespace quorral::secret_room {
namespace {

// Part of the saved data: under another name, players who have already been here would be reported
// again.
constexpr auto FirstOpenKey = "coachesRoomFirstOpen";

}

void CoachesRoomView::Describe(Fields& fields) {
    fields.Add("coaches", coaches).Add("horizontalScrollSnap", horizontalScrollSnap);
    fields.Add("upgradePanel", upgradePanel).Add("bonusInfoPanel", bonusInfoPanel);
    fields.Add("freeActivationButton", freeActivationButton);
    fields.Add("activationButton", activationButton).Add("rpsButton", rpsButton);
    fields.Add("dossierButton", dossierButton).Add("photoFlyAnimation", photoFlyAnimation);
    fields.Add("panelAnimations", panelAnimations).Add("uiObjects", uiObjects);
    fields.Add("levelUpClip", levelUpClip).Add("bonusClip", bonusClip);
}

void CoachesRoomView::OnStarted() {
    using Self = CoachesRoomView;
    ReportFirstOpening();
    SoundSuccesses();
    horizontalScrollSnap->SelectionPageChangedEvent.Subscribe(this, &Self::SelectCoach);
    upgradePanel->UpgradeButtonClickedEvent.Subscribe(this, &Self::Upgrade);
    dossierButton->ClickedEvent.Subscribe(this, &Self::OpenDossier);
    rpsButton->ClickedEvent.Subscribe(this, &Self::OpenOpponentSelection);
    freeActivationButton->ActivationButtonClickedEvent.Subscribe(this, &Self::ActivateFreeBonus);
    activationButton->ClickedEvent.Subscribe(this, &Self::ActivateBonus);
    RefreshCoaches();
    // The event tells only of later page changes, so the page shown at the start is asked for
    // here.
    SelectCoach(horizontalScrollSnap->CurrentPage());
}

void CoachesRoomView::FixedUpdate() {
    const DateTime now = DateTime::Now();
    if (_bonusManager->FreeBonusAvailable()) {
        freeActivationButton->Enable();
    } else {
        freeActivationButton->Disable();
        freeActivationButton->SetTimerLabel(_bonusManager->FreeBonusRefreshDate() - now);
    }

    // Must follow the block above, because it overrides it: while the bonus of the coach on screen
    // runs, the free activation stays disabled even if it is available.
    if (_bonusManager->IsBonusRunning(SelectedView().CoachType())) {
        bonusInfoPanel->UpdateTimerLabel(_bonusManager->BonusExpirationDate() - now);
        freeActivationButton->Disable();
    } else {
        bonusInfoPanel->UpdateTimerLabel({});
    }

    for (const Ref<CoachView>& view : coaches) {
        // Sent to all pages, so the old mark goes out when the bonus passes to another coach or
        // expires.
        view->SetActivated(_bonusManager->IsBonusRunning(view->CoachType()));
    }
}

void CoachesRoomView::ReportFirstOpening() {
    // The default of true stands in for a missing entry, so only the first visit gets past this
    // line.
    if (!_dataSaver->GetData(FirstOpenKey, true)) return;
    _dataSaver->PutData(FirstOpenKey, false);
    _analytics->SendCustomEvent("coaches_room_opened", {});
}

void CoachesRoomView::SoundSuccesses() {
    // Listens to the managers and not to the buttons, so a success sounds wherever it was bought,
    // and a refused click stays silent.
    for (const auto& coach : _bonusManager->GetCoaches()) {
        coach->LevelUpgradedEvent.Subscribe(this, [this] { _audioManager->Play(levelUpClip); });
    }
    _bonusManager->BonusActivatedEvent.Subscribe(this, [this](bool active) {
        if (active) _audioManager->Play(bonusClip);
    });
}

void CoachesRoomView::RefreshCoaches() {
    for (int index = 0; index < std::ssize(coaches); ++index) {
        // The lookup is checked against the configured coaches and throws beyond them, so there
        // must not be more pages than coaches.
        const int level = _bonusManager->GetCoach(index).Level();
        coaches[index]->UpgradeState(level - 1, true);
        coaches[index]->UpgradeLevel(level);
    }
}

void CoachesRoomView::SelectCoach(int index) {
    _selectedCoachIndex = index;
    const CoachManager& coach = SelectedCoach();
    upgradePanel->SetCompleted(coach.IsCompleted());
    // A price is that of the rise to the next level, so a completed coach has none to show.
    if (!coach.IsCompleted()) upgradePanel->UpdateUpgradePriceLabel(coach.GetCurrentLevel().price);

    bonusInfoPanel->UpdateBonusView(coach.Type());
    bonusInfoPanel->SetCurrentLevelBonusLabel(coach.CurrentBonusValue());
    // Null past the last level. At level 2 of 5 this is level 3, whose bonus is shown as the gain
    // from the next purchase; at level 5 the label is hidden.
    const config::Level* next = coach.GetLevel(coach.Level() + 1);
    bonusInfoPanel->ShowNextLevelBonusLabel(next != nullptr);
    if (next) bonusInfoPanel->SetNextLevelBonusLevel(next->bonus);
}

void CoachesRoomView::Upgrade() {
    CoachManager& coach = SelectedCoach();
    // Everything below reads the level after the purchase. When it is refused, the page and the
    // panels stay as they are.
    if (!TryBuyLevel(coach, "coachesroom_upgrade")) return;
    SelectedView().UpgradeState(coach.Level() - 1, false);
    SelectedView().UpgradeLevel(coach.Level());
    // The tutorial's upgrade step ends when this flight completes, so it may start only after a
    // real purchase.
    photoFlyAnimation->ShowAnimation();
    // Selecting the same page again brings the price and both bonus values up to date.
    SelectCoach(_selectedCoachIndex);
    _analytics->SendCustomEvent("coach_upgraded", {{"id", coach.Id()}, {"level", coach.Level()}});
}

void CoachesRoomView::ActivateBonus() {
    // The manager does not ask for a price, so the balance is checked before the bonus starts. A
    // single snack is enough and leaves 0.
    if (_wallet->GetCurrency(CurrencyType::Snacks) < ActivationCost) return;
    _bonusManager->ActivateBonus(SelectedView().CoachType(), 1);
    _analytics->SendProductMovement(ProductAction::Spent, CurrencyType::Snacks,
                                    "coachesroom_coach_activation");
    _wallet->DecreaseCurrency(CurrencyType::Snacks, ActivationCost);
    _analytics->SendCustomEvent("coach_bonus_activated", {{"id", SelectedCoach().Id()}});
}

void CoachesRoomView::ActivateFreeBonus() {
    // The manager refuses when no free activation is available, and then nothing is reported.
    if (!_bonusManager->ActivateFreeBonus(SelectedView().CoachType())) return;
    _analytics->SendCustomEvent("coach_free_bonus_activated", {{"id", SelectedCoach().Id()}});
}

void CoachesRoomView::OpenDossier() {
    // The window receives the callbacks that hide the room and bring it back, and the index of the
    // coach on screen.
    _windowsManager->Open("DossierWindow",
                          {Action{this, &CoachesRoomView::HideInterface},
                           Action{this, &CoachesRoomView::ShowInterface}, _selectedCoachIndex});
}

void CoachesRoomView::OpenOpponentSelection() {
    _windowsManager->Open("RPSSelectionWindow", {Action{this, &CoachesRoomView::HideInterface},
                                                 Action{this, &CoachesRoomView::ShowInterface}});
}

void CoachesRoomView::HideInterface() {
    for (const auto& panel : panelAnimations) panel->Hide();
    for (const Ref<Node>& object : uiObjects) object->SetActive(false);
}

void CoachesRoomView::ShowInterface() {
    // Levels may have been bought in the dossier.
    RefreshCoaches();
    // RefreshCoaches covers only the pages; this renews the panels, before they slide back in with
    // old values.
    SelectCoach(_selectedCoachIndex);
    for (const auto& panel : panelAnimations) panel->Show();
    for (const Ref<Node>& object : uiObjects) object->SetActive(true);
}

}
