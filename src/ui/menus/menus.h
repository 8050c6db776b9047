// The main screen's drop-down menu and the tabs of its bottom bar.
#pragma once

#include "ui/input/buttons.h"
#include "ui/tutorial/tutorial_components.h"

namespace quorral::ui {

class TopMenuAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Open();
    void Close();

    Ref<Toggle> menuButton;
    std::vector<Ref<Button>> options;
    Ref<Node> contentTransform;
    Ref<Image> background;
    float scaleDuration = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unScaleValue;
    Ease scaleEase = Ease::OutBack;
    Ease unScaleEase = Ease::InBack;
    float fadeDuration = 0.3f;
    float fadeInValue = 0.4f;
    float fadeOutValue = 0;

    Sequence _sequence;
};

/// A tab, with or without a toggle on its node.
class MenuItem : public Component {
public:
    void Describe(Fields& fields) override;
    /// Locks or unlocks the tab, not this component.
    void SetEnabled(bool isEnabled);
    bool IsLocked() const { return !_unlocked; }

private:
    void OnCreated() override;
    void Redraw();

    Ref<Image> background;
    Ref<Image> normalIcon;
    Ref<Image> selectedIcon;
    /// What the toggle shows while it is on.
    Ref<Image> checkGraphic;
    Ref<Label> label;
    Color selectedColor;
    LockLook _look;

    bool _unlocked = true;
};

/// Keeps a tab locked until its tutorial reaches a step.
class TutorialMenuButtonLock : public TutorialGate {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override { WatchTargetStep(); }
    void SetOpen(bool open) override { menuItem->SetEnabled(open); }

    Ref<MenuItem> menuItem;
};

}
