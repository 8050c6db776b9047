/*
 * Displays one backed match in two states: running, with a countdown and the possible reward, and
 * finished, with the score, the result and, for an unclaimed win, a button to collect it. BetsView
 * fills the same row again on each update, so the girls and the click handler of the previous
 * round are removed before new ones are added.
 */
#include "bets/page/player_bet_view.h"

#include "core/numbers/value_formatter.h"

namespace quorral::bets {

void PlayerBetView::Describe(Fields& fields) {
    fields.Add("betView", betView).Add("rewardLabelHolder", rewardLabelHolder);
    fields.Add("rewardLabel", rewardLabel).Add("rewardTextKey", rewardTextKey);
    fields.Add("collectRewardLabelHolder", collectRewardLabelHolder);
    fields.Add("collectRewardLabel", collectRewardLabel);
    fields.Add("collectRewardTextKey", collectRewardTextKey);
    fields.Add("collectRewardButton", collectRewardButton);
    fields.Add("gameResults", gameResults).Add("odds", odds);
    fields.Add("winState", winState).Add("loseState", loseState);
    fields.Add("firstTeamGirlsHolder", firstTeamGirlsHolder);
    fields.Add("secondTeamGirlsHolder", secondTeamGirlsHolder).Add("girlTemplate", girlTemplate);
    fields.Add("timer", timer).Add("timerView", timerView);
    fields.Add("score", score).Add("scoreView", scoreView).Add("scoreTemplate", scoreTemplate);
}

void PlayerBetView::OnBuilt() {
    // The result images and the score stay hidden until SetResult and SetScore show them at the
    // end of the match.
    for (const Ref<Image>& result : gameResults) result->SetActive(false);
    scoreView->SetActive(false);
}

void PlayerBetView::ClearGirlsList() {
    for (const auto& girl : std::exchange(_teamGirls, {})) girl->GetNode().Destroy();
}

void PlayerBetView::AddGirls(const std::vector<Sprite>& sprites, int selectedTeamIndex) {
    const bool first = selectedTeamIndex == 0;
    // The holder of the team not backed is hidden, and so is the other one when no girl helps.
    firstTeamGirlsHolder->SetActive(first && !sprites.empty());
    secondTeamGirlsHolder->SetActive(!first && !sprites.empty());
    Node& holder = first ? *firstTeamGirlsHolder : *secondTeamGirlsHolder;
    for (const Sprite& sprite : sprites) {
        auto& girl = Instantiate<PlayerGirlView>(girlTemplate, holder);
        girl.SetAvatar(sprite);
        _teamGirls.emplace_back(girl);
    }
}

void PlayerBetView::SetSelectedTeam(int selectedTeamIndex) {
    for (int i = 0; i < std::ssize(odds); ++i) odds[i]->SetEnabled(i == selectedTeamIndex);
}

void PlayerBetView::SetScore(int firstTeam, int secondTeam) {
    timerView->SetActive(false);
    scoreView->SetActive(true);
    score->SetText(FormatText(scoreTemplate, firstTeam, secondTeam));
}

void PlayerBetView::SetResult(int winnerTeamIndex, int selectedTeamIndex) {
    for (int i = 0; i < std::ssize(gameResults); ++i) {
        // Only the backed team's image is shown. With team 0 backed and team 1 the winner, image 0
        // appears with loseState and image 1 stays hidden.
        gameResults[i]->SetActive(i == selectedTeamIndex);
        gameResults[i]->SetSprite(i == winnerTeamIndex ? winState : loseState);
    }
}

void PlayerBetView::SetPossibleReward(int value) {
    rewardLabel->SetTerm(rewardTextKey.key, ToCurrencyString(value));
}

void PlayerBetView::SetCollectableReward(int value) {
    collectRewardLabel->SetTerm(collectRewardTextKey.key, ToCurrencyString(value));
    collectRewardLabelHolder->SetActive(true);
    rewardLabelHolder->SetActive(false);
}

void PlayerBetView::ActivateCollectButton(bool active) {
    rewardLabelHolder->SetActive(false);
    // Dropping the old subscription first leaves at most one, so a click raises
    // RewardCollectedEvent once however often the row was updated.
    _collectClick.Cancel();
    collectRewardButton->SetInteractable(active);
    if (!active) return HideCollectButton();
    _collectClick =
        collectRewardButton->ClickedEvent.Subscribe(this, &PlayerBetView::OnCollectClicked);
}

void PlayerBetView::OnCollectClicked() {
    // Done before the event, so that a second click cannot ask for the same reward again.
    ActivateCollectButton(false);
    RewardCollectedEvent.Raise();
}

}
