// Decides when the save file is written.
#pragma once

#include "core/registry/managers_holder.h"
#include "engine/scene/component.h"

namespace quorral::inline core {
class DataSaveSystem;
}

namespace quorral::app {

/// Saves at the end of a frame in which something that matters changed, every few seconds, and at
/// once when the application pauses or ends. Coming back to the game, it has the network looked for
/// afresh.
class DataSaveWatcher : public Component, public IManager {
public:
    /// Nothing is saved before this.
    void BeginWatching();
    void StopWatching() { _watching = false; }
    /// Saves at the end of this frame.
    void ForceSave() { _saveRequired = true; }

private:
    static constexpr float UpdateTimer = 5;

    Routine SavePeriodically();
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveForGood(); }
    void OnDestroyed() override { SaveForGood(); }
    void SaveForGood();
    void Save(bool atOnce);

    ManagerReference<DataSaveSystem> _dataSaveSystem;
    bool _watching = false;
    bool _saveRequired = false;
};

}
