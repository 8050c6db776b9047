// The window in which the player backs a team of an offered match, and its slots for girls.
#pragma once

#include "bets/bet_view.h"
#include "core/windows/window.h"

namespace quorral::bets {

class GirlButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAvatar(Sprite sprite);
    void RemoveAvatar() { SetFilled(false); }

    Event<> AddButtonClickedEvent;
    Event<> RemoveButtonClickedEvent;

private:
    void OnCreated() override;
    void SetFilled(bool filled);

    Ref<Image> image;
    Ref<Button> button;
    Ref<Button> removeButton;
};

/// Arguments: [int betId, int betIndex, int teamIndex], the match's id and its position in the
/// offered list. It closes when that list changes.
class PlaceBetWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    bool IsOffered() const;
    void WireControls();
    void OnOfferWithdrawn();
    void SelectTeam(int teamIndex);
    void OpenSelection();
    void RemoveGirl(int slot);
    void OnGirlsSelected(std::vector<int> selectedGirls);
    void UpdateLabels();
    void OnPlaceButtonClicked();

    MatchPresenter _presenter;
    Ref<BetView> betView;
    Ref<Button> placeButton;
    Ref<Label> placeButtonLabel;
    Term placeButtonTextKey;
    Ref<Label> rewardLabel;
    Term rewardTextKey;
    std::vector<Ref<GirlButton>> addButtons;
    SpriteAtlas girlAvatarAtlas;
    /// One for each team, in one group.
    std::vector<Ref<Toggle>> oddsButtons;
    AudioClip placeClip;

    ManagerReference<BetsManager> _betsManager;
    ManagerReference<AudioManager> _audioManager;
    int _betId = 0;
    int _betIndex = 0;
    int _teamIndex = 0;
    std::vector<int> _selectedGirls;
};

}
