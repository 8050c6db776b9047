#include "ui/widgets/panel_animation.h"

namespace quorral::ui {

void PanelAnimation::Describe(Fields& fields) {
    fields.Add("panels", panels).Optional("canvasGroup", canvasGroup);
    fields.Add("startPosition", startPosition).Add("endPosition", endPosition);
    fields.Add("duration", duration).Add("ease", ease).Add("enabledOnAwake", enabledOnAwake);
    fields.Operation("Show", [this] { Show(); }).Operation("Hide", [this] { Hide(); });
    fields.Operation<bool>("SetEnabled", [this](bool value) { SetEnabled(value); });
}

void PanelAnimation::OnCreated() {
    SetEnabled(enabledOnAwake);
    if (!canvasGroup) return;
    canvasGroup->SetEnabled(false);
    canvasGroup->SetInteractable(true);
}

Sequence PanelAnimation::MoveTo(Vec2 target, bool immediately, bool interactable) {
    if (!IsEnabled()) return {};
    const Sequence move = NewSequence();
    for (const Ref<Node>& panel : panels) {
        move.Join(Move(panel, target, immediately ? 0 : duration).SetEase(ease));
    }
    if (!canvasGroup) return move;

    canvasGroup->SetEnabled(true);
    return move.CallFirst([=, this] { canvasGroup->SetInteractable(interactable); }).Call([this] {
        canvasGroup->SetEnabled(false);
    });
}

void AppearingPanelsController::Describe(Fields& fields) {
    fields.Add("targetPageIndex", targetPageIndex).Add("menuItems", menuItems);
    fields.Add("panelAnimations", panelAnimations);
}

void AppearingPanelsController::OnCreated() {
    if (targetPageIndex < 0 || targetPageIndex >= std::ssize(menuItems)) return;
    menuItems[targetPageIndex]->ValueChangedEvent.Subscribe(this, [this](bool on) {
        for (const Ref<PanelAnimation>& panel : panelAnimations) on ? panel->Show() : panel->Hide();
    });
}

}
