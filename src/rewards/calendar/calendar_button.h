// The calendar's button on the main screen: when it appears, and its badge.
#pragma once

#include "core/network/network_time_provider.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/windows/windows_manager.h"
#include "rewards/calendar/calendar_manager.h"
#include "ui/menus/badges.h"

namespace quorral::slot_machine {
class SlotMachineView;
}

namespace quorral::rewards::calendar {

/// Shows its own node and the puzzles' button from the first spin after the slot tutorial on.
class CalendarButtonVisibilityChecker : public Component {
public:
    static constexpr auto CalendarButtonActivatedKey = "CalendarButtonActivated";

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnSpinPresented();
    void ApplyVisibility();

    Ref<Node> puzzleButton;
    Ref<slot_machine::SlotMachineView> slotMachineView;

    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<WindowsManager> _windowsManager;
    bool _calendarButtonActivated = false;
};

class CalendarNotificationWatcher : public ui::NotificationWatcher {
private:
    void OnCreated() override;
    void Recount() { ShowCountIfChanged(_calendarManager->IsRewardAvailable() ? 1 : 0); }

    ManagerReference<CalendarManager> _calendarManager;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
};

}
