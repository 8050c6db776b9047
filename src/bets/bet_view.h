// The two teams of a match with their odds, as the bets page and the placing window show them.
#pragma once

#include "bets/bets_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorral::bets {

/// A setter does nothing when its widget is left out of the template. Names are terms.
class BetView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPremium(bool premium);
    void SetFirstTeamLogo(Sprite sprite);
    void SetFirstTeamName(std::string name);
    void SetFirstTeamOdds(float odds);
    void SetSecondTeamLogo(Sprite sprite);
    void SetSecondTeamName(std::string name);
    void SetSecondTeamOdds(float odds);

    /// With the team's index.
    Event<int> TeamSelectedEvent;

private:
    void OnCreated() override;

    Ref<Image> firstTeamLogo;
    Ref<Image> secondTeamLogo;
    Ref<Label> firstTeamName;
    Ref<Label> secondTeamName;
    Ref<Label> firstTeamOdds;
    Ref<Label> secondTeamOdds;
    Ref<Button> firstTeamBetButton;
    Ref<Button> secondTeamBetButton;
    Ref<Node> premiumStatus;
};

/// Puts a match on a view, with the crests of its type. Its fields appear among those of the
/// component that has it.
class MatchPresenter {
public:
    void Describe(Fields& fields);

    template <class View>
    void Show(const BetsManager::BetData& bet, View& view) const {
        const bool premium = bet.type == BetType::Premium;
        const SpriteAtlas& crests = premium ? premiumTeamsAtlas : normalTeamsAtlas;
        view.SetPremium(premium);
        view.SetFirstTeamLogo(crests.GetSprite(bet.firstTeam.avatar));
        view.SetFirstTeamName(bet.firstTeam.name);
        view.SetFirstTeamOdds(bet.firstTeamCoefficient);
        view.SetSecondTeamLogo(crests.GetSprite(bet.secondTeam.avatar));
        view.SetSecondTeamName(bet.secondTeam.name);
        view.SetSecondTeamOdds(bet.secondTeamCoefficient);
    }

private:
    SpriteAtlas normalTeamsAtlas;
    SpriteAtlas premiumTeamsAtlas;
};

}
