// The start walkthrough: a training, its photo, a dialog, and on to the slot machine.
#pragma once

#include "core/tutorial/tutorial_manager.h"
#include "locations/room/location_view.h"
#include "ui/tutorial/tutorial_steps.h"

namespace quorral::locations {

/// A chain of listeners, each of which acts once and starts the next. The steps that it does not
/// finish itself are finished by tutorial buttons in the templates.
class QuorralTutorial : public Component {
public:
    void Describe(Fields& fields) override;
    void HideAllComponents();
    /// Of the tutorial's current step.
    void ActivateStepComponents(bool active);

private:
    using Handler = void (QuorralTutorial::*)();

    void OnCreated() override { upgradeButton->SetEnabled(false); }
    void OnStarted() override;
    void Once(EventBase& event, Handler handler);
    /// Hides the current step and makes the next one current.
    void Advance();

    void OnPageChanged(int page);
    void OnTrainingOffered();
    void OnTrainingStarted();
    void OnTrainingCompleted();
    void OnChatOpened();
    void OnStepTriggered(const std::string& stepId);
    void OnBackInRoom();
    void OnDialogOffered();
    void OnDialogCompleted() { ActivateStepComponents(true); }
    void OnSlotMachineOpened() { locationView->BlockSwipe(false); }

    Ref<LocationView> locationView;
    Ref<ui::PanelAnimation> upgradeButton;
    std::vector<ui::TutorialStep> tutorialSteps;
    Ref<Toggle> photoChatButton;
    Ref<Toggle> roomButton;
    Ref<Toggle> slotButton;
    ManagerReference<TutorialManager> _tutorialManager;
    Ref<TutorialContainer> _tutorialContainer;
};

}
