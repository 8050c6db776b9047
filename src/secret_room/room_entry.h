// The main screen's button that leads into the secret room, and its badge.
#pragma once

#include "core/windows/windows_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/keys_progress_view.h"
#include "ui/menus/badges.h"

namespace quorral::secret_room {

/// While the room is locked, a click only shows how many keys are missing. When created it
/// also pays for a match that the last run left unfinished.
class CoachesRoomButton : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnClick();
    void ShowLock() { lockView->SetActive(!_secretRoomLocker->Unlocked()); }

    Ref<KeysProgressView> keysProgressView;
    Ref<Node> lockView;
    /// How long the key bar stays after a click.
    float keysShowDuration = 1.5f;

    Sequence _showingKeys;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<SecretRoomLocker> _secretRoomLocker;
    ManagerReference<QuorralWallet> _wallet;
};

/// Counts 1 while a free activation waits in an open room.
class CoachesRoomNotificationWatcher : public ui::NotificationWatcher {
private:
    void OnCreated() override;
    void FixedUpdate() override;

    ManagerReference<CoachesBonusManager> _bonusManager;
    ManagerReference<SecretRoomLocker> _secretRoomLocker;
};

}
