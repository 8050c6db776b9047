/*
 * Takes a bet on one team of an offered match, with girls who may back it. Open checks that the
 * offer still stands, fills the view and only then wires the controls. From there, a change of
 * team or girls goes through UpdateLabels, which asks the bets manager anew for reward, price and
 * odds. Girls come back from the selection window through a callback into OnGirlsSelected, and
 * removing one takes the same path. Placing the bet, or a change of the offered list, closes the
 * window.
 */
#include "bets/placing/place_bet_window.h"

#include "bets/placing/bet_girls_selection_window.h"
#include "core/audio/audio_manager.h"
#include "core/numbers/value_formatter.h"
#include "core/windows/windows_manager.h"
#include "ui/shop/shortage.h"

namespace quorral::bets {

void GirlButton::Describe(Fields& fields) {
    fields.Add("image", image).Add("button", button).Add("removeButton", removeButton);
}

void GirlButton::OnCreated() {
    button->ClickedEvent.Subscribe(this, [this] { AddButtonClickedEvent.Raise(); });
    removeButton->ClickedEvent.Subscribe(this, [this] {
        // Empties the slot before telling the listener, so that the listener has the last word: if
        // the first of two girls is removed, this slot can be filled again with the second.
        RemoveAvatar();
        RemoveButtonClickedEvent.Raise();
    });
}

void GirlButton::SetAvatar(Sprite sprite) {
    image->SetSprite(std::move(sprite));
    SetFilled(true);
}

void GirlButton::SetFilled(bool filled) {
    image->SetActive(filled);
    removeButton->SetActive(filled);
    // A filled slot no longer opens the selection; its girl has to be removed first.
    button->SetInteractable(!filled);
}

void PlaceBetWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    _presenter.Describe(fields);
    fields.Add("betView", betView).Add("placeButton", placeButton);
    fields.Add("placeButtonLabel", placeButtonLabel).Add("placeButtonTextKey", placeButtonTextKey);
    fields.Add("rewardLabel", rewardLabel).Add("rewardTextKey", rewardTextKey);
    fields.Add("addButtons", addButtons).Add("girlAvatarAtlas", girlAvatarAtlas);
    fields.Add("oddsButtons", oddsButtons).Add("placeClip", placeClip);
}

void PlaceBetWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    if (args.Count() != 3) return;
    _betId = args.Get<int>(0).value();
    _betIndex = args.Get<int>(1).value();
    _teamIndex = args.Get<int>(2).value();
    // The list can change between the tap and the opening.
    if (!IsOffered()) return Close();

    _presenter.Show(*_betsManager->GetAvailableBets()[_betIndex], *betView);
    // Set before WireControls subscribes, so this preset does not run SelectTeam; UpdateLabels is
    // called directly instead.
    oddsButtons.at(_teamIndex)->SetOn(true);
    UpdateLabels();
    WireControls();
    _betsManager->AvailableBetsUpdatedEvent.Subscribe(this, &PlaceBetWindow::OnOfferWithdrawn);
}

bool PlaceBetWindow::IsOffered() const {
    const BetsManager::BetList& bets = _betsManager->GetAvailableBets();
    // The bounds come first because they guard the element access. The id is compared too, since a
    // position can change hands: if match 7 was tapped at position 2 and match 9 stands there now,
    // the offer is gone.
    return _betIndex >= 0 && _betIndex < std::ssize(bets) && bets[_betIndex]->id == _betId;
}

void PlaceBetWindow::WireControls() {
    for (int i = 0; i < std::ssize(oddsButtons); ++i) {
        oddsButtons[i]->SwitchedOnEvent.Subscribe(this, [this, i] { SelectTeam(i); });
    }
    for (int i = 0; i < std::ssize(addButtons); ++i) {
        addButtons[i]->AddButtonClickedEvent.Subscribe(this, &PlaceBetWindow::OpenSelection);
        addButtons[i]->RemoveButtonClickedEvent.Subscribe(this, [this, i] { RemoveGirl(i); });
    }
    placeButton->ClickedEvent.Subscribe(this, &PlaceBetWindow::OnPlaceButtonClicked);
}

void PlaceBetWindow::OnOfferWithdrawn() {
    // This window must be closing before the selection is closed, because the selection's callback
    // ends in UpdateLabels, which returns early only in that state.
    Close();
    const auto& windows = ManagersHolder::GetManager<WindowsManager>();
    if (Window* selection = windows.FindWindow(BetGirlsSelectionWindow::Name)) selection->Close();
}

void PlaceBetWindow::SelectTeam(int teamIndex) {
    _teamIndex = teamIndex;
    UpdateLabels();
}

void PlaceBetWindow::OpenSelection() {
    const Callback<std::vector<int>> onChosen{this, &PlaceBetWindow::OnGirlsSelected};
    _windowsManager->Open(BetGirlsSelectionWindow::Name, {onChosen, _selectedGirls});
}

void PlaceBetWindow::RemoveGirl(int slot) {
    // The slot must be below the number of chosen girls. Remove buttons are shown only on slots
    // that OnGirlsSelected has filled.
    _selectedGirls.erase(_selectedGirls.begin() + slot);
    // The argument is taken by value, so the list is copied before it is moved back into the same
    // member.
    OnGirlsSelected(_selectedGirls);
}

void PlaceBetWindow::OnGirlsSelected(std::vector<int> selectedGirls) {
    _selectedGirls = std::move(selectedGirls);
    UpdateLabels();
    const std::vector<config::Girl> girls = _betsManager->GetGirls(_selectedGirls);
    // Walks over the slots, not the girls, so that slots left over are emptied: with one girl and
    // two slots, the second is cleared.
    for (std::size_t i = 0; i < addButtons.size(); ++i) {
        if (i < girls.size()) {
            addButtons[i]->SetAvatar(girlAvatarAtlas.GetSprite(girls[i].avatar));
        } else {
            addButtons[i]->RemoveAvatar();
        }
    }
}

void PlaceBetWindow::UpdateLabels() {
    // By now its position may hold another match.
    if (IsClosing()) return;
    const int reward = _betsManager->GetRewardAmount(_betIndex, _teamIndex, _selectedGirls);
    const int price = _betsManager->GetBetPrice(_betId, _selectedGirls);
    rewardLabel->SetTerm(rewardTextKey.key, ToCurrencyString(reward));
    placeButtonLabel->SetTerm(placeButtonTextKey.key, ToCurrencyString(price));

    const auto shownOdds = [this](int team, float drawn) {
        // Girls change only the odds of the backed team. With team 1 backed, the first team shows
        // its drawn odds and the second the adjusted ones.
        return team == _teamIndex ? _betsManager->GetCoefficient(drawn, _selectedGirls) : drawn;
    };
    const BetsManager::BetData& bet = *_betsManager->GetAvailableBets()[_betIndex];
    betView->SetFirstTeamOdds(shownOdds(0, bet.firstTeamCoefficient));
    betView->SetSecondTeamOdds(shownOdds(1, bet.secondTeamCoefficient));
}

void PlaceBetWindow::OnPlaceButtonClicked() {
    // A press that began before the renewal still ends in a click.
    if (IsClosing()) return;
    LogInfo("Place");
    // The price is asked for again at the click, so it matches the girls chosen now. If the
    // payment does not go through, the window stays open and no bet is placed.
    if (!ui::TryPayMoney(_betsManager->GetBetPrice(_betId, _selectedGirls))) return;
    // Once the money is taken, a further click must not pay again while the window closes.
    placeButton->SetInteractable(false);
    _betsManager->PlaceBet(_betIndex, _teamIndex, _selectedGirls);
    _audioManager->Play(placeClip);
    Close();
}

}
