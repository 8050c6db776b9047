// The row of a placed match: its countdown, then its score, its result and the win to collect.
#pragma once

#include "bets/bet_view.h"
#include "engine/scene/template.h"
#include "ui/widgets/texts.h"

namespace quorral::bets {

/// The avatar of a girl who backs the bet.
class PlayerGirlView : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("avatar", avatar); }
    void SetAvatar(Sprite sprite) {
        if (avatar) avatar->SetSprite(std::move(sprite));
    }

private:
    Ref<Image> avatar;
};

class PlayerBetView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPremium(bool premium) { betView->SetPremium(premium); }
    void SetFirstTeamLogo(Sprite sprite) { betView->SetFirstTeamLogo(std::move(sprite)); }
    void SetFirstTeamName(std::string name) { betView->SetFirstTeamName(std::move(name)); }
    void SetFirstTeamOdds(float value) { betView->SetFirstTeamOdds(value); }
    void SetSecondTeamLogo(Sprite sprite) { betView->SetSecondTeamLogo(std::move(sprite)); }
    void SetSecondTeamName(std::string name) { betView->SetSecondTeamName(std::move(name)); }
    void SetSecondTeamOdds(float value) { betView->SetSecondTeamOdds(value); }

    void ClearGirlsList();
    void AddGirls(const std::vector<Sprite>& sprites, int selectedTeamIndex);
    void SetSelectedTeam(int selectedTeamIndex);
    void SetTime(TimeSpan time) { timer->SetText(ui::CountdownText(time)); }
    void SetScore(int firstTeam, int secondTeam);
    void SetResult(int winnerTeamIndex, int selectedTeamIndex);
    void SetPossibleReward(int value);
    void SetCollectableReward(int value);
    /// An active button answers one click.
    void ActivateCollectButton(bool active);
    void HideCollectButton() { collectRewardLabelHolder->SetActive(false); }

    Event<> RewardCollectedEvent;

private:
    /// Not when created: a row can be filled while its tab is hidden.
    void OnBuilt() override;
    void OnCollectClicked();

    Ref<BetView> betView;
    Ref<Node> rewardLabelHolder;
    Ref<Label> rewardLabel;
    Term rewardTextKey;
    Ref<Node> collectRewardLabelHolder;
    Ref<Label> collectRewardLabel;
    Term collectRewardTextKey;
    Ref<Button> collectRewardButton;
    /// One for each team in both.
    std::vector<Ref<Image>> gameResults;
    std::vector<Ref<Image>> odds;
    Sprite winState;
    Sprite loseState;
    Ref<Node> firstTeamGirlsHolder;
    Ref<Node> secondTeamGirlsHolder;
    Template girlTemplate;
    Ref<Label> timer;
    Ref<Node> timerView;
    Ref<Label> score;
    Ref<Node> scoreView;
    std::string scoreTemplate = "{0}:{1}";

    std::vector<Ref<PlayerGirlView>> _teamGirls;
    Subscription _collectClick;
};

}
