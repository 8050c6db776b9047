// The raid: three digs at a rival's ground, for three of four hidden rewards.
#pragma once

#include "core/save/owed_reward.h"
#include "core/windows/window.h"
#include "engine/ui/image.h"
#include "slot_machine/raid/raid_rewards.h"
#include "slot_machine/raid/raid_widgets.h"
#include "ui/widgets/panel_animation.h"

namespace quorral::inline core {
class TutorialManager;
}
namespace quorral::locations {
class LocationController;
}

namespace quorral::slot_machine::raid {

/// Arguments: [Callback<bool>], told whether all three picks paid. Closing it pays the result.
class RaidWindow : public UIWindow {
public:
    /// The rivals' numbers; the upper bound is excluded.
    static constexpr int MinUserId = 1;
    static constexpr int MaxUserId = 216;
    static constexpr int AttemptsCount = 3;
    static constexpr int MaxPinsCount = 4;

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    struct RaidUser {
        Sprite avatar;
        Sprite background;

        void Describe(Fields& fields) {
            fields.Add("avatar", avatar).Add("background", background);
        }
    };

    void OnCreated() override;
    void OnClose() override;
    void OnWindowDisappeared() override;

    bool IsTutorialCompleted() const;
    int GetReward() const;
    void InitializeRewards();
    void PlacePins();
    void SetPinsAccepting(bool active);
    void OnPinClicked(int pinIndex);
    void ShowResult();
    Sequence ShowTournamentResultAnimation(int from, int endAmount);
    void UpdateResultLabel();
    void UpdateTournamentResultLabel();

    Ref<Label> titleLabel;
    Term titleTemplate;
    /// The term of a rival's name, with {0} for the number.
    std::string nameTemplate;
    Ref<Image> background;
    Ref<Image> avatar;
    std::vector<RaidUser> raidUsers;
    Ref<Label> prizePoolValueLabel;
    Ref<ui::PanelAnimation> prizePoolPanelAnimation;
    Ref<ui::PanelAnimation> winCoefficientPanelAnimation;
    /// The running sum of the picks.
    Ref<Label> resultLabel;
    std::string resultTextTemplate = "{0}";
    Term resultTextKey;
    /// The final amount.
    Ref<Label> tournamentResultLabel;
    std::string tournamentResultTextTemplate = "{0}";
    Term tournamentResultTextKey;
    Ref<WinCoefficientView> tournamentWinCoefficientView;
    Ref<Button> acceptButton;
    Ref<ui::PanelAnimation> tournamentResultPanelAnimation;
    Ref<ui::PanelAnimation> perfectRaidView;
    Ref<AttemptRewardView> attemptRewardView;
    std::vector<Ref<Node>> attempts;
    std::vector<Ref<Pin>> pins;
    /// Some of `pins`.
    std::vector<Ref<Pin>> tutorialPins;
    Ref<Node> confettiParticles;
    AudioClip raidClip;
    AudioClip winSound;
    AudioClip loseSound;
    AudioClip resultSound;
    Ref<CoachWinCoefficientView> coachWinCoefficientView;

    /// In the order of the picks, whichever spots are dug.
    HiddenRewards _rewards{};
    int _prizePoolAmount = 0;
    int _totalRewardAmount = 0;
    int _attemptsCount = 0;
    int _rewardedAttemptsCount = 0;
    Ref<AudioPlayer> _raidAudioPlayer;
    Callback<bool> _callback;
    /// Once the last spot is dug: the coins that it comes to, owed until they are paid, and the
    /// tournament points, owed until the raid's banner takes them over.
    Action _payResult;
    Debt _points;

    ManagerReference<locations::LocationController> _locationController;
    ManagerReference<AudioManager> _audioManager;
    ManagerReference<TutorialManager> _tutorialManager;
};

}
