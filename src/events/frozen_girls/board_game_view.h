// The dice board's screen: a roll spends a die, walks the pin and pays the tile that it reaches.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "events/frozen_girls/board_manager.h"
#include "events/frozen_girls/board_pieces.h"
#include "events/frozen_girls/dice_manager.h"
#include "ui/rewards/reward_icons.h"

namespace quorral::events::frozen_girls {

/// The pop-up of a tile's reward. It only shows it.
class RewardAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Empty for a tile without a reward.
    Sequence ShowAnimation(RewardType type, int amount);
    /// Changes nothing for a type that has no picture.
    void SetReward(RewardType type, int amount);

    /// The reward begins to grow.
    Event<> ShownEvent;

private:
    void OnCreated() override;

    Ref<Image> background;
    Ref<Image> rewardIcon;
    Ref<Label> rewardAmountLabel;
    Ref<Node> rewardsViewHolder;
    std::vector<ui::RewardIcon<RewardType>> rewards;
    float backgroundFadeDuration = 0.5f;
    float backgroundFadeInValue = 1;
    float backgroundFadeOutValue = 0;
    float scaleDuration = 0.4f;
    float scaleValue = 1;
    float unScaleValue = 0;
};

class BoardGameView : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void FixedUpdate() override;
    void Roll();
    void SetInteractable(bool interactable);
    void UpdateCount();

    Ref<DiceButton> diceButton;
    Ref<Board> board;
    /// Locked during a roll.
    std::vector<Ref<Selectable>> uiElements;
    Ref<Label> timerLabel;
    /// {0} is the time to the refill.
    Term timerTextKey;
    Ref<Label> countLabel;
    std::string countTextTemplate = "{0}/{1}";
    Ref<RewardAnimation> rewardAnimation;

    std::optional<BoardManager> _boardManager;
    /// Pays the tile of the roll that is under way.
    Action _payTile;
    ManagerReference<FrozenGirlsEventWallet> _wallet;
    ManagerReference<DiceManager> _diceManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
