// What ties the slot screen to its tutorial: held rewards, counted presses and hints between spins.
#pragma once

#include "slot_machine/screen/spin_button.h"
#include "slot_machine/spin/slot_machine.h"
#include "ui/tutorial/tutorial_components.h"

namespace quorral::slot_machine {

/// Holds a reward back while a step explains it, and allows auto-spin once the tutorial is over.
class SlotMachineTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    /// Runs the callback now, or when the current blocking step has been completed.
    void ShowTutorial(Action callback);
    void OnStepCompleted() { std::exchange(_callback, {})(); }

private:
    void OnCreated() override;
    void UpdateSpinButton();
    bool IsBlocking(const std::string& stepId) const;
    TutorialContainer& Tutorial() const;

    Ref<SpinButton> spinButton;
    std::vector<std::string> blockingSteps;
    Ref<Image> spinButtonImage;
    Sprite spinButtonNormalSprite;
    Sprite spinButtonAutoSpinSprite;

    Action _callback;
    ManagerReference<TutorialManager> _tutorialManager;
};

/// Lets only a press that starts a spin advance the tutorial.
class SpinButtonTutorial : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _held = false; }

private:
    void OnCreated() override;
    void OnStateUpdated(SlotMachineState state);

    Ref<SpinButton> spinButton;
    Ref<ui::TutorialButton> tutorialButton;

    bool _held = false;
    ManagerReference<SlotMachine> _slotMachine;
};

/// A hint that shows only while the reels stand still.
class SlotMachineTutorialComponent : public ui::TutorialComponent {
private:
    void OnCreated() override;
    void OnStepTriggered(const std::string&) override {}
    void OnStepCompleted(const std::string&) override {}
    void CheckVisibility();

    ManagerReference<SlotMachine> _slotMachine;
};

}
