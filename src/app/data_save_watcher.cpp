#include "app/data_save_watcher.h"

#include "core/save/data_save_system.h"
#include "core/wallet/wallet.h"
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
    if (_watching && std::exchange(_saveRequired, false)) _dataSaveSystem->Save();
}

void DataSaveWatcher::OnApplicationPause(bool paused) {
    // A paused application may be killed without another frame.
    if (_watching && paused) _dataSaveSystem->SaveNow();
}

void DataSaveWatcher::SaveForGood() {
    if (std::exchange(_watching, false)) _dataSaveSystem->SaveNow();
}

}
