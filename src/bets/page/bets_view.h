// The bets page: today's matches with their re-draw, and the matches that the player has backed.
#pragma once

#include "bets/page/player_bet_view.h"
#include "core/windows/windows_manager.h"
#include "ui/rewards/reward_pop_ups.h"

namespace quorral::bets {

/// It builds its lists one row a frame.
class BetsView : public Component {
public:
    using Bet = std::shared_ptr<BetsManager::BetData>;

    void Describe(Fields& fields) override;
    void UpdatePlayerBetView(const Bet& bet, PlayerBetView& betView);

private:
    /// A row keeps to its own match, since the list grows while the tab is hidden.
    struct PlacedRow {
        Bet bet;
        Ref<PlayerBetView> view;
    };

    void OnStarted() override;
    void FixedUpdate() override;

    void Restart(RoutineHandle& handle, Routine routine);
    void RestartOfferedList() { Restart(_offeredRebuild, UpdateAvailableBets()); }
    void RestartPlacedList() { Restart(_placedUpdate, UpdateSelectedBets()); }
    Routine UpdateAvailableBets();
    Routine UpdateSelectedBets();
    Routine InitializeSelectedBets(BetsManager::BetList bets);
    void Collect(const Bet& bet);

    void RefreshBets();
    void UpdateRefreshPrice();
    void UpdateTimer();

    Template betTemplate;
    Template playerBetTemplate;
    Template dateTemplate;
    Ref<Node> availableBetsHolder;
    Ref<Node> selectedBetsHolder;
    MatchPresenter _presenter;
    SpriteAtlas girlsAvatarsAtlas;
    Ref<Button> refreshButton;
    Ref<Label> refreshPriceLabel;
    std::string refreshPriceTextTemplate = "{0}";
    Term refreshFreePriceTextKey;
    Ref<Label> timerLabel;
    Term timerTextKey;
    Ref<Node> noAvailableBetsLabel;
    Ref<Node> noSelectedBetsLabel;
    Ref<Node> refreshView;
    Ref<ui::JackpotRewardAnimation> rewardAnimation;
    Ref<Toggle> selectedBetsToggle;

    ManagerReference<BetsManager> _betsManager;
    ManagerReference<WindowsManager> _windowsManager;
    std::vector<Ref<BetView>> _availableBets;
    /// Newest first.
    std::vector<PlacedRow> _selectedBets;
    /// The win last handed to the pop-up, which may not have paid it yet.
    Bet _collecting;
    RoutineHandle _offeredRebuild;
    RoutineHandle _placedUpdate;
    RoutineHandle _placedBuild;
    std::string _shownTimeLeft;
};

}
