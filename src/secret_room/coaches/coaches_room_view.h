// The coaches' room: one page for each coach, with her level, her bonus and the ways to the
// dossier and to rock-paper-scissors.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/wallet/wallet.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/scroll_snap.h"
#include "secret_room/coaches/coach_panels.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "ui/rewards/flight.h"

namespace quorral::secret_room {

class CoachesRoomView : public Component {
public:
    /// In snacks.
    static constexpr int ActivationCost = 1;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void FixedUpdate() override;

    void ReportFirstOpening();
    void SoundSuccesses();
    void RefreshCoaches();
    void SelectCoach(int index);
    CoachManager& SelectedCoach() const { return _bonusManager->GetCoach(_selectedCoachIndex); }
    CoachView& SelectedView() const { return *coaches.at(_selectedCoachIndex); }

    void Upgrade();
    void ActivateBonus();
    void ActivateFreeBonus();
    void OpenDossier();
    void OpenOpponentSelection();
    void HideInterface();
    void ShowInterface();

    /// In the order of the configuration.
    std::vector<Ref<CoachView>> coaches;
    Ref<HorizontalScrollSnap> horizontalScrollSnap;
    Ref<CoachesRoomUpgradePanel> upgradePanel;
    Ref<BonusInfoPanel> bonusInfoPanel;
    Ref<FreeActivationButton> freeActivationButton;
    Ref<Button> activationButton;
    Ref<Button> rpsButton;
    Ref<Button> dossierButton;
    Ref<ui::PhotoFlyAnimation> photoFlyAnimation;
    /// These slide out, and these are hidden, while another window covers the room.
    std::vector<Ref<ui::PanelAnimation>> panelAnimations;
    std::vector<Ref<Node>> uiObjects;
    /// Also for a level bought in the dossier.
    AudioClip levelUpClip;
    AudioClip bonusClip;

    int _selectedCoachIndex = 0;
    ManagerReference<CoachesBonusManager> _bonusManager;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<AnalyticsManager> _analytics;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<AudioManager> _audioManager;
};

}
