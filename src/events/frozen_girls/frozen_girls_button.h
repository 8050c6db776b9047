// The main screen's way into the frozen-girls event, and the badge that counts its dice.
#pragma once

#include "core/windows/windows_manager.h"
#include "engine/ui/button.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "locations/progress/location_controller.h"
#include "ui/menus/badges.h"

namespace quorral::events::frozen_girls {

class FrozenGirlsButton : public Component {
public:
    static constexpr auto FrozenGirlsHandVisibilityKey = "FrozenGirlsFirstOpen";

    void Describe(Fields& fields) override;
    /// From the unlock until the first opening.
    bool IsHandVisible() const;

private:
    void OnStarted() override;
    bool IsUnlocked() const { return targetLocation < _locationController->MaxLocationId(); }
    void UpdateHand() { tutorialHand->SetActive(IsHandVisible()); }
    void OnClicked();

    /// The event opens once the player has gone past this location.
    int targetLocation = 1;
    Ref<Button> button;
    Ref<Node> tutorialHand;

    ManagerReference<locations::LocationController> _locationController;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<WindowsManager> _windowsManager;
};

class DiceBoardNotificationWatcher : public ui::NotificationWatcher {
private:
    void OnCreated() override;
    void ShowDice();

    ManagerReference<FrozenGirlsEventWallet> _wallet;
};

}
