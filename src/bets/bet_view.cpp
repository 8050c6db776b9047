/*
 * Fills the widgets of a match and turns presses on its two bet buttons into one event with the
 * team's index. MatchPresenter::Show calls the setters, choosing the crests by the type of the
 * bet. The view keeps no match itself, so a listener has to know which one was shown.
 */
#include "bets/bet_view.h"

namespace quorral::bets {
namespace {

// Two decimals at all times: 1.5 becomes "1.50".
std::string FormatOdds(float odds) {
    return fmt::format("{:.2f}", odds);
}

}

// A template may leave out any of these, which is why each use below checks its reference first.
void BetView::Describe(Fields& fields) {
    fields.Optional("firstTeamLogo", firstTeamLogo).Optional("secondTeamLogo", secondTeamLogo);
    fields.Optional("firstTeamName", firstTeamName).Optional("secondTeamName", secondTeamName);
    fields.Optional("firstTeamOdds", firstTeamOdds).Optional("secondTeamOdds", secondTeamOdds);
    fields.Optional("firstTeamBetButton", firstTeamBetButton);
    fields.Optional("secondTeamBetButton", secondTeamBetButton);
    fields.Optional("premiumStatus", premiumStatus);
}

// Subscribes once, at creation; a button assigned later would raise nothing.
void BetView::OnCreated() {
    if (firstTeamBetButton) {
        firstTeamBetButton->ClickedEvent.Subscribe(this, [this] { TeamSelectedEvent.Raise(0); });
    }
    if (secondTeamBetButton) {
        secondTeamBetButton->ClickedEvent.Subscribe(this, [this] { TeamSelectedEvent.Raise(1); });
    }
}

void BetView::SetPremium(bool premium) {
    if (premiumStatus) premiumStatus->SetActive(premium);
}

void BetView::SetFirstTeamLogo(Sprite sprite) {
    if (firstTeamLogo) firstTeamLogo->SetSprite(std::move(sprite));
}

// The name goes in as a term, while the odds are set as finished text.
void BetView::SetFirstTeamName(std::string name) {
    if (firstTeamName) firstTeamName->SetTerm(std::move(name));
}

void BetView::SetFirstTeamOdds(float odds) {
    if (firstTeamOdds) firstTeamOdds->SetText(FormatOdds(odds));
}

void BetView::SetSecondTeamLogo(Sprite sprite) {
    if (secondTeamLogo) secondTeamLogo->SetSprite(std::move(sprite));
}

void BetView::SetSecondTeamName(std::string name) {
    if (secondTeamName) secondTeamName->SetTerm(std::move(name));
}

void BetView::SetSecondTeamOdds(float odds) {
    if (secondTeamOdds) secondTeamOdds->SetText(FormatOdds(odds));
}

// Both atlases are added without Optional, since Show uses either one without a check.
void MatchPresenter::Describe(Fields& fields) {
    fields.Add("normalTeamsAtlas", normalTeamsAtlas).Add("premiumTeamsAtlas", premiumTeamsAtlas);
}

}
