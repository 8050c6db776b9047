// The lock on the bottom bar's dates button, and the window that says what opens it.
#pragma once

#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "events/dates/dates_availability_controller.h"
#include "ui/menus/menus.h"

namespace quorral::locations {
class LocationView;
}

namespace quorral::events::dates {

class DatesButtonLocker : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    /// Records that the player has found the dates.
    void UpdateOpenedState();

private:
    void OnStarted() override;
    void Refresh();

    Ref<ui::MenuItem> menuItem;
    Ref<ui::SceneOpenButton> button;
    /// Points at the unlocked button until its first press.
    Ref<Node> tutorialView;
    Ref<locations::LocationView> locationView;

    std::optional<DatesAvailabilityController> _datesAvailabilityController;
    ManagerReference<WindowsManager> _windowsManager;
};

class DatesUnlockConditionWindow : public UIWindow {
public:
    static constexpr int RequiredUpgradesCount = DatesAvailabilityController::TargetUpgradesCount;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<Label> conditionLabel;
    /// {0} is the steps done and {1} the steps required.
    Term conditionKey;
    ManagerReference<locations::LocationController> _locationController;
};

}
