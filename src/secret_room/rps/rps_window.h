// A match of rock-paper-scissors: each level won adds a reward, the first loss can be continued
// for coins, and the second loses all.
#pragma once

#include "core/config/config_manager.h"
#include "core/windows/window.h"
#include "secret_room/rps/rps_cards.h"
#include "secret_room/rps/rps_match_views.h"
#include "ui/girls/girl_views.h"

namespace quorral::secret_room::rps {

/// Arguments: [RPSGirl]. A pick is settled in the winnings at once and only then played out, so
/// leaving or quitting during its reveal neither loses a win nor escapes a loss.
class RPSWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    enum class Phase {
        Loading,
        Choosing,
        Revealing,
        /// The player may pay to continue.
        Failed,
        /// Lost for good, or handed over to the reward view.
        Over,
    };

    Routine SetUp();
    const config::Level& CurrentLevel() const { return _levels.levels.at(_currentLevel); }
    CardView& SelectedCard() const { return *cards.at(_selectedIndex); }
    void SetPhase(Phase phase);

    void DealCards();
    void BeginStep();
    void Pick(int index);
    Sequence Reveal(bool won);
    Sequence WinReward();
    void WinLevel();
    void Lose();
    /// Takes the cards and her bubble away, making room for her last word.
    Sequence ClearTable();
    void RestoreTable();

    void Continue();
    void OfferReward();
    void Restart();
    Action Sound(const AudioClip& clip);

    Ref<Node> girlsHolder;
    Ref<Label> nameLabel;
    Ref<GirlCardView> girlCard;
    std::vector<Ref<CardView>> cards;
    Ref<StepsProgressView> stepsProgressView;
    /// Covers the cards.
    Ref<Node> viewLocker;
    Ref<RewardPanel> rewardPanel;
    Ref<CanvasGroup> mainContent;
    Ref<FailContentView> failContentView;
    Ref<WinContentView> winContentView;
    Ref<Button> exitButton;
    Ref<Image> background;
    SpriteAtlas locationAtlas;
    Material grayScaleMaterial = Material::Grayscale;
    Material normalMaterial = Material::Normal;
    Ref<RPSRewardView> rpsRewardView;
    float answerAnimationDelay = 0.1f;
    ContentFade _fade;
    AudioClip revealClip;
    AudioClip rewardClip;
    AudioClip failClip;
    AudioClip winClip;

    config::RPSGirl _girl;
    config::Levels _levels;
    Ref<ui::GirlViewBase> _girlView;
    Phase _phase = Phase::Loading;
    int _currentLevel = 0;
    /// After a continue she keeps her choice, which the player has seen.
    bool _stepRestored = false;
    /// The opponent's.
    ChoiceType _validChoice{};
    int _selectedIndex = 0;
    std::vector<ChoiceType> _choices{ChoiceType::Paper, ChoiceType::Rock, ChoiceType::Scissors};
    /// Shared with the pay-out that is owed when the game quits in mid-match.
    std::shared_ptr<Winnings> _rewards = std::make_shared<Winnings>();
    Sequence _dealing;
    /// Whatever follows a pick, up to the player's next decision.
    Sequence _outcome;
    ManagerReference<ConfigManager> _configManager;
    ManagerReference<AudioManager> _audioManager;
};

}
