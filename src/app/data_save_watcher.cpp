#include "app/data_save_watcher.h"

#include "core/network/reachability.h"
#include "core/save/data_save_system.h"
#include "core/wallet/wallet.h"
#include "engine/host/stored_settings.h"
#include "locations/progress/location_controller.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"

namespace quorral::app {

void DataSaveWatcher::BeginWatching() {
    _watching = true;
    const auto watch = [this](EventBase& event) { event.Listen(this, [this] { ForceSave(); }); };
    watch(ManagersHolder::GetManager<QuorralWallet>().WalletUpdated);
    watch(ManagersHolder::GetManager<locations::LocationController>().UpgradeCompletedEvent);
    watch(ManagersHolder::GetManager<rewards::daily_bonus::DailyBonusManager>().AttemptUsedEvent);
    StartRoutine(SavePeriodically());
}

Routine DataSaveWatcher::SavePeriodically() {
    for (;;) {
        co_await Seconds(UpdateTimer);
        _saveRequired = true;
    }
}

void DataSaveWatcher::LateUpdate() {
    if (_watching && std::exchange(_saveRequired, false)) Save(false);
}

void DataSaveWatcher::OnApplicationFocus(bool focused) {
    // The network may have come or gone while the game was away.
    if (focused) ForgetReachability();
}

void DataSaveWatcher::OnApplicationPause(bool paused) {
    if (!paused) ForgetReachability();
    // A paused application may be killed without another frame.
    if (_watching && paused) Save(true);
}

void DataSaveWatcher::SaveForGood() {
    if (std::exchange(_watching, false)) Save(true);
}

void DataSaveWatcher::Save(bool atOnce) {
    // Which parts of the save the next launch uses depends on the tutorials' flags in the stored
    // settings, so settings that a full disk has held back go first. Unchanged ones are not
    // written.
    GetStoredSettings().Save();
    atOnce ? _dataSaveSystem->SaveNow() : _dataSaveSystem->Save();
}

}
