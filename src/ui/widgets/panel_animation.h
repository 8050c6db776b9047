// Slides a screen's panels in and out, on request or with a tab of the bottom bar.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace quorral::ui {

/// Disabled, it refuses every request, which locks the panels in place.
class PanelAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The running move; empty when refused.
    Sequence Appear(bool immediately = false) { return MoveTo(startPosition, immediately, true); }
    Sequence Disappear(bool immediately = false) { return MoveTo(endPosition, immediately, false); }
    void Show() { Appear(); }
    void Hide() { Disappear(); }

private:
    void OnCreated() override;
    Sequence MoveTo(Vec2 target, bool immediately, bool interactable);

    std::vector<Ref<Node>> panels;
    /// Enabled only while a move runs.
    Ref<CanvasGroup> canvasGroup;
    /// Where the panels are when shown, and when hidden.
    Vec2 startPosition;
    Vec2 endPosition;
    float duration = 0.4f;
    Ease ease;
    bool enabledOnAwake = true;
};

/// Shows its panels while one tab is selected.
class AppearingPanelsController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    int targetPageIndex = 0;
    std::vector<Ref<Toggle>> menuItems;
    std::vector<Ref<PanelAnimation>> panelAnimations;
};

}
