// The tournament's widgets: its button, a leaderboard row, a reward's icon and an avatar to choose.
#pragma once

#include "core/windows/windows_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::slot_machine::tournament {

/// Shown while the tournament runs, from the end of the slot-machine tutorial on.
class TournamentButton : public Component {
public:
    /// With fewer points the player sees the entry window instead of the leaderboard.
    static constexpr int EntryPoints = 10;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void FixedUpdate() override;
    void OpenWindow();

    Ref<Label> timerLabel;
    Ref<Label> placeLabel;
    Ref<Button> button;

    /// Finding the place sorts all the players, so the labels wait for one of these to change.
    std::optional<std::pair<int, int>> _shownSecondAndPoints;
    ManagerReference<TournamentManager> _tournamentManager;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<WindowsManager> _windowsManager;
};

/// "Tournament.UI.RewardView" in templates.
class RewardView : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateView(RewardType type, int amount);

private:
    struct Reward {
        RewardType rewardType = RewardType::Coins;
        Sprite sprite;

        void Describe(Fields& fields) {
            fields.Add("rewardType", rewardType).Add("sprite", sprite);
        }
    };

    Ref<Image> icon;
    Ref<Label> amountLabel;
    std::vector<Reward> rewards;
};

/// A setter does nothing when the row lacks its widget.
class PlayerView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAvatar(const Sprite& sprite);
    void SetNicknameLabel(const std::string& nickname);
    void SetPointsLabel(int points);
    /// From 1.
    void SetPlaceLabel(int place);
    void SetCurrentPlayer(bool current);
    void AddReward(RewardType type, int amount);

private:
    /// Something that shows at one place only, such as a medal.
    struct PrizePlace {
        int place = 0;
        Ref<Node> label;

        void Describe(Fields& fields) { fields.Add("place", place).Add("label", label); }
    };

    Ref<Image> border;
    Ref<Image> background;
    Ref<Image> avatar;
    Ref<Label> nicknameLabel;
    Ref<Label> pointsLabel;
    Ref<Label> placeLabel;
    std::vector<PrizePlace> prizePlaces;
    Color defaultPlayerColor;
    Color currentPlayerColor;
    Ref<Node> editIcon;
    Ref<Button> editButton;
    Ref<Node> rewardsHolder;
    Template rewardViewTemplate;
};

class TournamentAvatarView : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("toggle", toggle).Add("avatar", avatar); }

    void SetAvatar(const Sprite& sprite) { avatar->SetSprite(sprite); }
    void SetToggleGroup(Ref<ToggleGroup> group) { toggle->SetGroup(group); }
    void SetSelected(bool selected) { toggle->SetOn(selected); }

    Event<bool> AvatarSelectedEvent;

private:
    void OnCreated() override;

    Ref<Toggle> toggle;
    Ref<Image> avatar;
};

}
