/*
 * Lets the player step through the bets that the current energy allows, and floats a label up at
 * each change. A click picks the next bet, updates the button and then raises the event that the
 * label view listens to. The initial bet raises no event, so no label appears for it.
 */
#include "slot_machine/screen/bet_button.h"

#include <algorithm>

namespace quorral::slot_machine {
namespace {

// Ascending, as the searches below need, and as long as the list of thresholds.
constexpr int Bets[] = {1, 2, 3, 5, 8, 10, 25, 50};
/// The energy from which the bet at the same position is offered.
constexpr int EnergyThresholds[] = {0, 0, 0, 200, 500, 1000, 2500, 5000};

}

void BetButton::Describe(Fields& fields) {
    fields.Add("button", button).Add("label", label).Add("labelTextTemplate", labelTextTemplate);
    fields.Operation("UpdateView", [this] { UpdateView(); });
}

std::span<const int> BetButton::CurrentBets() const {
    const int energy = std::max(0, _wallet->GetCurrency(CurrencyType::Energy).ToIntClamped());
    // Counts the thresholds that are at or below the energy. An energy of 600 passes five of them
    // and offers 1 to 8. The first three are 0 and the energy is at least 0, so the result is
    // never empty.
    const auto offered = std::ranges::upper_bound(EnergyThresholds, energy) - EnergyThresholds;
    return std::span(Bets).first(static_cast<std::size_t>(offered));
}

void BetButton::OnCreated() {
    _betValue = CurrentBets().front();
    UpdateView();
    button->ClickedEvent.Subscribe(this, &BetButton::SelectNextBet);
}

void BetButton::SelectNextBet() {
    if (_blocked) return;
    const auto bets = CurrentBets();
    // Searches for the next larger bet, not for the current one, which may no longer be offered.
    // With 25 selected and an energy of 300, the bets end at 5 and the choice wraps to 1.
    const auto next = std::upper_bound(bets.begin(), bets.end(), _betValue);
    _betValue = next == bets.end() ? bets.front() : *next;
    UpdateView();
    BetUpdatedEvent.Raise(_betValue);
}

void BetChangeView::Describe(Fields& fields) {
    fields.Add("betButton", betButton).Add("betChangeLabel", betChangeLabel);
    fields.Add("betChangeTextTemplate", betChangeTextTemplate).Add("superBetValue", superBetValue);
    fields.Add("superBetChangeTextTemplate", superBetChangeTextTemplate);
    fields.Add("betChangeStartPosition", betChangeStartPosition);
    fields.Add("betChangeEndPosition", betChangeEndPosition);
    fields.Add("betChangeCanvasGroup", betChangeCanvasGroup);
}

void BetChangeView::OnCreated() {
    betButton->BetUpdatedEvent.Subscribe(this, &BetChangeView::OnBetUpdated);
}

void BetChangeView::OnBetUpdated(int bet) {
    const Term& text = bet == superBetValue ? superBetChangeTextTemplate : betChangeTextTemplate;
    betChangeLabel->SetTerm(text.key, bet);
    // Quick clicks change only the text; the label that is already rising goes on without a
    // restart.
    if (_sequence.IsActive()) return;

    GetNode().SetLocalPosition(betChangeStartPosition);
    // The fade-out starts at 1.1, while the label still rises until 1.5, and ends at 1.6.
    _sequence = NewSequence()
                    .Append(Fade(betChangeCanvasGroup, 1, 0.5f))
                    .Join(Move(this, betChangeEndPosition, 1.5f))
                    .Insert(1.1f, Fade(betChangeCanvasGroup, 0, 0.5f));
}

}
