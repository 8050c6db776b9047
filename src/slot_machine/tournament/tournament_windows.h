// The tournament's windows: the invitation, the leaderboard, the result and the choice of avatar.
#pragma once

#include "core/windows/window.h"
#include "engine/ui/scroll_view.h"
#include "slot_machine/tournament/tournament_views.h"

namespace quorral::slot_machine::tournament {

/// Closes when the tournament ends.
class TournamentEntryWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    // Checks on each fixed update whether the tournament still runs, and closes the window once it
    // does not.
    void FixedUpdate() override;
    void UpdateTimer();

    Ref<Label> timerLabel;
    Term timerTextKey;
    Ref<Label> scoreLabel;
    Term scoreTextKey;

    ManagerReference<TournamentManager> _tournamentManager;
};

// The leaderboard. Its rows are given, not created: the size of playerViews decides how many
// places are listed and from which place on currentPlayerView takes over.
class TournamentWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    // Only the time is refreshed here; the rows follow the manager's CurrentPlayerUpdatedEvent.
    void FixedUpdate() override { UpdateTimer(); }
    void UpdateTimer();
    void FillRows();
    // The index counts from 0, as in the manager's list of players.
    void FillRow(PlayerView& row, const Player& player, int index) const;
    void FillRewards();
    void ScrollTo(const Node& row);

    /// The first place first.
    std::vector<Ref<PlayerView>> playerViews;
    /// Shown when the player stands below the last row.
    Ref<PlayerView> currentPlayerView;
    SpriteAtlas avatarsAtlas;
    Ref<Label> timerLabel;
    std::string timerTextTemplate = "Ends in {0}";
    Ref<ScrollView> scrollRect;

    ManagerReference<TournamentManager> _tournamentManager;
};

/// Pays the reward of the player's place. Closing it marks the reward as dealt with.
class TournamentFinishedWindow : public UIWindow {
public:
    // Joined directly with a message's photo name, so the closing slash is needed: "beach" gives
    // "Atlases/Tournament/beach".
    static constexpr auto TournamentChatPath = "Atlases/Tournament/";

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnClose() override;
    // Stores the photos, pays, then closes the window, which marks the reward through OnClose.
    Routine Collect();
    Routine StorePhotos(config::Reward reward);

    SpriteAtlas avatars;
    Ref<Image> avatar;
    Ref<Label> positionLabel;
    Ref<Node> rewardsHolder;
    Template rewardViewTemplate;
    Ref<Button> collectButton;
    Ref<Button> closeButton;

    // Stays empty when the place wins nothing, and that decides which button is shown.
    std::vector<config::Reward> _rewards;
    // Set by the first click on collect and not reset.
    bool _collecting = false;
    ManagerReference<TournamentManager> _tournamentManager;
};

// Offers the configured avatars. A choice stays in _selectedAvatar and reaches the manager only
// through Save, so closing the window otherwise drops it.
class TournamentProfileWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void Save();

    Template avatarViewTemplate;
    Ref<Node> avatarsHolder;
    Ref<Button> saveButton;
    SpriteAtlas avatarsAtlas;
    Ref<ToggleGroup> toggleGroup;

    // Both an entry of the configured avatars and the name of a sprite in avatarsAtlas.
    std::string _selectedAvatar;
    ManagerReference<TournamentManager> _tournamentManager;
};

}
