// Leads a first visitor through the coaches' room, one button at a time.
#pragma once

#include "core/tutorial/tutorial_manager.h"
#include "core/wallet/wallet.h"
#include "engine/ui/button.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "ui/rewards/flight.h"
#include "ui/tutorial/tutorial_steps.h"

namespace quorral::secret_room {

/// Takes up the tutorial at whichever step it has reached. The last step is shown and completed
/// in the opponent selection.
class CoachesRoomTutorial : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void RefundLevels();

    /// Shows the current step and waits for what it asks.
    void BeginStep();
    void FinishStep();
    void Once(Event<>& event, std::function<void()> handler);
    void ShowCurrentStep(bool visible);
    void HideAllSteps();

    std::vector<ui::TutorialStep> tutorialSteps;
    Ref<Button> startOkButton;
    Ref<Button> freeBonusButton;
    Ref<Button> bonusButton;
    Ref<Button> upgradeButton;
    Ref<Button> dossierButton;
    Ref<Button> rpsButton;
    Ref<Button> backButton;
    Ref<ui::PhotoFlyAnimation> photoFlyAnimation;

    TutorialContainer* _tutorialContainer = nullptr;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<CoachesBonusManager> _bonusManager;
};

}
