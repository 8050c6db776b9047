// Components that templates use to show, lift, grey out and advance things as a tutorial goes on.
#pragma once

#include "core/tutorial/tutorial_manager.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "ui/input/buttons.h"

namespace quorral::ui {

/// The tutorial that a component belongs to, by the field "tutorialId".
class TutorialLink {
public:
    void Describe(Fields& fields) { fields.Add("tutorialId", tutorialId); }
    /// Throws for an id that is not registered.
    TutorialContainer& operator*() const;
    TutorialContainer* operator->() const { return &**this; }

private:
    std::string tutorialId;
    ManagerReference<TutorialManager> _tutorialManager;
};

/// Switches something on while one of `steps` is current, or has just been completed.
class TutorialStepFollower : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    /// Subscribes, once, and applies the current step.
    void Follow();
    virtual void OnStepTriggered(const std::string& stepId);
    virtual void OnStepCompleted(const std::string& stepId);
    virtual void OnTutorialCompleted() { Switch(false); }
    virtual void Switch(bool on) = 0;

    TutorialLink _tutorial;
    std::vector<std::string> steps;
    bool showOnTrigger = false;
    bool showOnComplete = false;

private:
    bool _following = false;
};

/// Shows its node during its steps.
class TutorialComponent : public TutorialStepFollower {
protected:
    void OnCreated() override;
    void Switch(bool on) override { SetActive(on); }
};

/// Lifts the canvas on its node above the tutorial's dimming during its steps.
class TutorialCanvasController : public TutorialStepFollower {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void Switch(bool on) override;

    int canvasOrder = 1;
};

/// Advances the tutorial when a press on it is released during one of its steps.
class TutorialButton : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void CompleteStep();
    void OnPointerUp(const PointerEvent&) override { CompleteStep(); }

    /// Switched off by a screen while the press must not count.
    bool Enabled = true;

private:
    TutorialLink _tutorial;
    std::vector<std::string> steps;
};

/// Keeps something shut until the tutorial reaches a step, and open from then on.
class TutorialGate : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void WatchTargetStep();
    virtual void SetOpen(bool open) = 0;

private:
    TutorialLink _tutorial;
    std::string targetTutorialStep;
};

/// Keeps every graphic under its node grey and blind to touches until its step.
class TutorialGrayscaleComponent : public TutorialGate {
public:
    void Describe(Fields& fields) override;
    void EnableComponents(Node& parent, bool active);

private:
    void OnCreated() override { WatchTargetStep(); }
    void SetOpen(bool open) override { EnableComponents(GetNode(), open); }
    void SetEnabled(bool active, Graphic& graphic) const;

    LockLook _look;
};

/// Gives a label the hint of a step.
class TutorialMessage : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { label->SetTerm(_tutorial->GetTextKey(stepId)); }

    TutorialLink _tutorial;
    std::string stepId;
    Ref<Label> label;
};

/// Shows its node from one step on, for good.
class TutorialVisibilityController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnStepCompleted();
    void OnStepTriggered();

    TutorialLink _tutorial;
    std::string stepId;
    bool showOnTrigger = false;
    bool showOnComplete = false;
};

/// Lays its node over another one while it is active, and keeps it there when the window's shape
/// moves the other one.
class TutorialDynamicResizer : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("target", target); }

private:
    void OnActivated() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();

    Ref<Node> target;
};

}
