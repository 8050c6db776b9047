// How a match shows what is won: one amount, the running totals, and the pay-out at the end.
#pragma once

#include "core/audio/audio_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "secret_room/rps/rps_config.h"
#include "secret_room/rps/rps_rules.h"
#include "ui/rewards/reward_icons.h"

namespace quorral::secret_room::rps {

/// A currency's icon with an amount. "RPSRewardIcon" in templates.
class RewardView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRewardIcon(CurrencyType type);
    void SetAmountLabel(std::string text) { amountLabel->SetText(std::move(text)); }
    /// Both of the above.
    void Show(CurrencyType type, int amount);

private:
    Ref<Image> rewardIcon;
    Ref<Label> amountLabel;
    std::vector<ui::RewardIcon<CurrencyType>> rewards;
};

/// "RPSRewardPanel" in templates.
class RewardPanel : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Add("rewardItems", rewardItems); }
    /// Counts to the new total. Empty for a currency that the panel does not show.
    Sequence SetReward(CurrencyType type, int total);

private:
    struct RewardPanelItem {
        CurrencyType type{};
        Ref<RewardView> rewardView;
        int amount = 0;

        void Describe(Fields& fields) { fields.Add("type", type).Add("rewardView", rewardView); }
    };

    std::vector<RewardPanelItem> rewardItems;
};

/// Takes the match's place when a game ends with winnings. Both of its buttons pay them, and one
/// also buys the next game. It hides itself when created.
class RPSRewardView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The winnings belong to the match's window, which this view is a part of.
    void Show(Winnings& rewards, const config::RPSGirl& girl);
    Sequence Hide();

    Event<> RewardCollectedEvent;
    Event<> RestartEvent;

private:
    void OnCreated() override;

    Sequence SwitchContent(bool toRewards);
    void ListRewards();
    void Collect();
    void TryAgain();

    Ref<Node> windowContent;
    Ref<Node> rewardViewContent;
    Template rewardViewTemplate;
    Ref<Node> rewardsHolder;
    Ref<Button> collectButton;
    Ref<Button> tryAgainButton;
    Ref<Label> tryAgainButtonLabel;
    Term tryAgainButtonTextTemplate;
    Ref<Image> fader;
    AudioClip collectClip;

    /// Null unless the player's decision is awaited.
    Winnings* _rewards = nullptr;
    config::RPSGirl _girl;
    Sequence _fade;
    ManagerReference<AudioManager> _audioManager;
};

}
