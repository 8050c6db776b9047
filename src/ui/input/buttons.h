// Ways for a button to behave: locked and grey, repeating, springy, or opening a scene.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorral::ui {

/// The looks of something that can be locked. Its fields appear among those of its component.
struct LockLook {
    Material normalMaterial = Material::Normal;
    Material disabledMaterial = Material::Grayscale;
    Color normalColor;
    Color disabledColor{0.72f, 0.72f, 0.76f, 1};

    void Describe(Fields& fields);
    Material MaterialFor(bool enabled) const { return enabled ? normalMaterial : disabledMaterial; }
    Color ColorFor(bool enabled) const { return enabled ? normalColor : disabledColor; }
};

class GrayscaleButton : public Component {
public:
    void Describe(Fields& fields) override;
    /// Locks or unlocks the button, not this component.
    void SetEnabled(bool isEnabled);

private:
    Ref<Selectable> button;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Label>> labels;
    LockLook _look;
};

/// Raises OnHoldClick over and over while it is held. The ordinary click follows the release.
class RepeatButton : public Button {
public:
    void Describe(Fields& fields) override;

    /// "onHoldClick" in templates.
    Event<> OnHoldClick;

private:
    void OnStateChanged(SelectionState state) override;

    float repeatingInterval = 0.1f;
    float repeatingDelayTime = 0.5f;

    RoutineHandle _repeating;
};

/// Shrinks its node under the finger.
class ScaleButtonAnimation : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ScaleTo(1, durationUnscale); }

private:
    void OnDeactivated() override;
    void ScaleTo(float scale, float duration);

    float durationScale = 0.1f;
    float durationUnscale = 0.3f;
    float targetScale = 0.95f;

    Tween _tweeAnimation;
    bool _shrunk = false;
};

/// Opens a scene on top of the others, and is locked until that scene is unloaded.
class SceneOpenButton : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnSceneUnloaded(const std::string& name);

    std::string sceneName;
};

/// Shows each tab's content while its toggle is on.
class TabsManager : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("tabs", tabs); }

private:
    struct Tab {
        Ref<Toggle> toggle;
        Ref<Node> content;

        void Describe(Fields& fields) { fields.Add("toggle", toggle).Add("content", content); }
    };

    void OnStarted() override;

    std::vector<Tab> tabs;
};

}
