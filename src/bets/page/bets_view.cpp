/*
 * Shows the manager's two lists as rows and turns clicks into re-draws, placing windows and
 * payouts. The manager's events restart the coroutines that fill the lists; these wait a frame
 * after each row, so the lists can change in the middle of a run. Offered rows are rebuilt from
 * scratch, while placed rows are updated in place as long as their number still fits. FixedUpdate
 * only moves the countdowns.
 */
#include "bets/page/bets_view.h"

#include "core/util/date_time_extensions.h"
#include "ui/shop/shortage.h"
#include "ui/widgets/texts.h"

namespace quorral::bets {

void BetsView::Describe(Fields& fields) {
    fields.Add("betTemplate", betTemplate).Add("playerBetTemplate", playerBetTemplate);
    fields.Add("dateTemplate", dateTemplate).Add("availableBetsHolder", availableBetsHolder);
    fields.Add("selectedBetsHolder", selectedBetsHolder);
    _presenter.Describe(fields);
    fields.Add("girlsAvatarsAtlas", girlsAvatarsAtlas).Add("refreshButton", refreshButton);
    fields.Add("refreshPriceLabel", refreshPriceLabel);
    fields.Add("refreshPriceTextTemplate", refreshPriceTextTemplate);
    fields.Add("refreshFreePriceTextKey", refreshFreePriceTextKey);
    fields.Add("timerLabel", timerLabel).Add("timerTextKey", timerTextKey);
    fields.Add("noAvailableBetsLabel", noAvailableBetsLabel);
    fields.Add("noSelectedBetsLabel", noSelectedBetsLabel).Add("refreshView", refreshView);
    fields.Add("rewardAnimation", rewardAnimation).Add("selectedBetsToggle", selectedBetsToggle);
}

void BetsView::OnStarted() {
    RestartOfferedList();
    RestartPlacedList();
    UpdateRefreshPrice();
    refreshButton->ClickedEvent.Subscribe(this, &BetsView::RefreshBets);
    _betsManager->AvailableBetsUpdatedEvent.Subscribe(this, &BetsView::RestartOfferedList);
    // After a re-draw, and after the daily renewal, which makes the next one free again.
    _betsManager->AvailableBetsUpdatedEvent.Subscribe(this, &BetsView::UpdateRefreshPrice);
    _betsManager->SelectedBetsUpdatedEvent.Subscribe(this, &BetsView::RestartPlacedList);
    Localization::LanguageChangedEvent().Subscribe(this, &BetsView::UpdateRefreshPrice);
    // The placed list is not updated while its tab is off, so switching to it has to catch up.
    selectedBetsToggle->SwitchedOnEvent.Subscribe(this, &BetsView::RestartPlacedList);
}

void BetsView::FixedUpdate() {
    UpdateTimer();
    for (const auto& [bet, view] : _selectedBets) {
        if (bet->status != Status::Finished) view->SetTime(bet->endDate - DateTime::Now());
    }
}

void BetsView::UpdateTimer() {
    const std::string timeLeft = ui::CountdownText(_betsManager->TimeLeft());
    // exchange stores the new text and returns the old one, so the label is set only when the text
    // changes.
    if (std::exchange(_shownTimeLeft, timeLeft) == timeLeft) return;
    timerLabel->SetTerm(timerTextKey.key, timeLeft);
}

void BetsView::Restart(RoutineHandle& handle, Routine routine) {
    // A half-done run would otherwise go on adding rows next to those of the new one.
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

Routine BetsView::UpdateAvailableBets() {
    for (const auto& row : std::exchange(_availableBets, {})) row->GetNode().Destroy();
    // A copy, because a match may be placed or re-drawn while this routine waits between rows.
    const BetsManager::BetList bets = _betsManager->GetAvailableBets();
    noAvailableBetsLabel->SetActive(bets.empty());
    refreshView->SetActive(!bets.empty());

    for (int position = 0; position < std::ssize(bets); ++position) {
        auto& row = Instantiate<BetView>(betTemplate, *availableBetsHolder);
        row.GetNode().SetName(fmt::format("match{}", position));
        _availableBets.emplace_back(row);
        _presenter.Show(*bets[position], row);
        // Both numbers are needed: once match 1 of 0, 1, 2 is backed, the last one has id 2 but
        // position 1. The list's event then rebuilds the rows with the new positions.
        row.TeamSelectedEvent.Subscribe(this, [this, id = bets[position]->id, position](int team) {
            _windowsManager->Open("PlaceBetWindow", {id, position, team});
        });
        co_await NextFrame();
    }
}

Routine BetsView::UpdateSelectedBets() {
    if (!selectedBetsToggle->IsOn()) co_return;
    const BetsManager::BetList& bets = _betsManager->GetSelectedBets();
    // Outside Initialize the manager only adds placed matches, so an equal count means the same
    // matches, and one that has just finished needs no new row.
    if (bets.size() != _selectedBets.size()) {
        selectedBetsHolder->DestroyChildren();
        _selectedBets.clear();
        // The build has its own handle, since restarting _placedUpdate here would stop the routine
        // that is running this line.
        Restart(_placedBuild, InitializeSelectedBets(bets));
        co_return;
    }
    for (std::size_t i = 0; i < _selectedBets.size(); ++i) {
        UpdatePlayerBetView(_selectedBets[i].bet, *_selectedBets[i].view);
        co_await NextFrame();
    }
}

Routine BetsView::InitializeSelectedBets(BetsManager::BetList bets) {
    noSelectedBetsLabel->SetActive(bets.empty());
    std::ranges::reverse(bets);
    std::optional<DateTime> labelledDay;
    for (const Bet& bet : bets) {
        const DateTime day = bet->endDate.Date();
        // The empty optional differs from any day, so the first row gets a label; end dates on the
        // 5th, 5th and 4th give labels above the first and third rows.
        if (std::exchange(labelledDay, day) != day) {
            auto* label = Instantiate(dateTemplate, *selectedBetsHolder).GetInChildren<Label>();
            if (label) label->SetText(ToShortDateString(day));
        }
        auto& row = Instantiate<PlayerBetView>(playerBetTemplate, *selectedBetsHolder);
        row.GetNode().SetName(fmt::format("bet{}", _selectedBets.size()));
        _selectedBets.push_back({bet, row});
        UpdatePlayerBetView(bet, row);
        co_await NextFrame();
    }
}

void BetsView::UpdatePlayerBetView(const Bet& bet, PlayerBetView& betView) {
    std::vector<Sprite> avatars;
    for (const auto& girl : bet->girls) avatars.push_back(girlsAvatarsAtlas.GetSprite(girl.avatar));
    betView.ClearGirlsList();
    betView.AddGirls(avatars, bet->selectedTeamIndex);
    _presenter.Show(*bet, betView);
    betView.SetSelectedTeam(bet->selectedTeamIndex);
    if (bet->status != Status::Finished) {
        betView.SetTime(bet->endDate - DateTime::Now());
        betView.SetPossibleReward(bet->rewardAmount);
        return;
    }

    betView.SetScore(bet->firstTeamPoints, bet->secondTeamPoints);
    betView.SetResult(bet->teamWinnerIndex, bet->selectedTeamIndex);
    // A win handed to the pop-up is not collected until the coins are paid; without the
    // _collecting test an update in between would bring the button back.
    const bool collectable = bet->IsWon() && !bet->collected && bet != _collecting;
    betView.ActivateCollectButton(collectable);
    if (!collectable) return;
    betView.SetCollectableReward(bet->rewardAmount);
    // Rows are updated repeatedly, and a second handler would pay the same win twice.
    betView.RewardCollectedEvent.Unsubscribe(this);
    betView.RewardCollectedEvent.Subscribe(this, [this, bet] { Collect(bet); });
}

void BetsView::Collect(const Bet& bet) {
    _collecting = bet;
    // Together with the coins, so that no save holds a win that is collected but not paid.
    const Action markCollected{this, [this, bet] { _betsManager->SetCollected(*bet); }};
    rewardAnimation->Show(bet->rewardAmount, {}, markCollected);
}

void BetsView::RefreshBets() {
    if (!ui::TryPayMoney(_betsManager->GetRefreshPrice())) return;
    // Counted after paying, so that the old price is charged, and before RefreshBets, whose event
    // makes UpdateRefreshPrice read the new one.
    _betsManager->RefreshPrice();
    _betsManager->RefreshBets();
}

void BetsView::UpdateRefreshPrice() {
    const int price = _betsManager->GetRefreshPrice();
    refreshPriceLabel->SetText(
        FormatText(refreshPriceTextTemplate, ui::PriceText(price, refreshFreePriceTextKey)));
}

}
