// What the bets add to the menus: the lock, the explanation at the first visit, and the badge.
#pragma once

#include "bets/bet_availability_controller.h"
#include "bets/bets_manager.h"
#include "core/windows/windows_manager.h"
#include "ui/menus/badges.h"
#include "ui/menus/menus.h"

namespace quorral::bets {

/// Keeps both menu buttons grey until the bets unlock; a press on its own says what that takes.
class BetButtonLocker : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnStarted() override;
    void UpdateButtons();

    Ref<ui::MenuItem> menuItem;
    Ref<ui::GrayscaleButton> topMenuItem;

    ManagerReference<WindowsManager> _windowsManager;
    std::optional<BetAvailabilityController> _availability;
};

class BetsTutorialButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("betsMenuItem", betsMenuItem); }

private:
    void OnCreated() override;
    void OnPageOpened();

    Ref<Toggle> betsMenuItem;

    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<WindowsManager> _windowsManager;
};

/// Counts the wins that wait to be collected.
class BetsNotificationWatcher : public ui::NotificationWatcher {
private:
    void OnCreated() override;
    void Refresh();

    ManagerReference<BetsManager> _betsManager;
};

}
