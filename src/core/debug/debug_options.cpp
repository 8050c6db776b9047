/*
 * Carries out the tester's actions directly on the wallet, the stored settings and the save
 * system. Managers are looked up on each call, so an instance holds nothing but the chosen
 * currency and its formula.
 */
#include "core/debug/debug_options.h"

#include "core/network/network_time_provider.h"
#include "core/numbers/big_integer_extensions.h"
#include "core/save/data_save_system.h"
#include "engine/host/host.h"
#include "engine/host/stored_settings.h"

namespace quorral::inline core {

void DebugOptions::SetCurrency() const {
    ManagersHolder::GetManager<QuorralWallet>().SetCurrency(currency, ParseExpression(amount));
}

void DebugOptions::AddCurrency(const BigInt& increase) const {
    ManagersHolder::GetManager<QuorralWallet>().IncreaseCurrency(currency, increase);
}

bool DebugOptions::DebugTime() {
    return GetStoredSettings().GetInt(NetworkTimeProvider::DebugTimeKey) != 0;
}

void DebugOptions::SetDebugTime(bool on) {
    GetStoredSettings().SetInt(NetworkTimeProvider::DebugTimeKey, on ? 1 : 0);
    GetStoredSettings().Save();
}

void DebugOptions::ClearAll() {
    // The settings go first, because ClearSave ends by asking the application to quit.
    GetStoredSettings().DeleteAll();
    ClearSave();
}

void DebugOptions::ClearSave() {
    auto& saveSystem = ManagersHolder::GetManager<DataSaveSystem>();
    // The removal comes before the write, so that what SaveNow stores is the emptied save.
    saveSystem.RemoveAll();
    // Not left to the save watcher, which does not exist until the start-up is through.
    saveSystem.SaveNow();
    GetHost().device.RequestQuit();
}

}
