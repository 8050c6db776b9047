/*
 * Runs the desktop game with one added component that, on each frame, raises a saved count, forces
 * a save, taps a random target and reports a count on standard output. The count is read back from
 * the file and not from memory, so each one reported had already reached the disk.
 */
#include "kills/victim.h"

#include <unistd.h>

#include "app/data_save_watcher.h"
#include "app/game.h"
#include "core/registry/persistent.h"
#include "core/save/data_saver.h"
#include "core/save/save_file.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"
#include "platform/desktop/desktop.h"

namespace quorral::kills {
namespace {

class RestlessFinger : public Component {
private:
    void Update() override {
        auto* watcher = ManagersHolder::FindManager<app::DataSaveWatcher>();
        // Early in the launch there is no watcher yet, so nothing is counted or reported; the
        // first report therefore marks the launch as done.
        if (!watcher) return;
        auto& saver = ManagersHolder::GetManager<DataSaver>();
        saver.PutData(FrameCountKey, saver.GetData(FrameCountKey, 0) + 1);
        // The count goes up before the save, so every forced save carries a new number.
        watcher->ForceSave();
        TapSomething();
        ReportWhatIsWritten();
    }

    static void TapSomething() {
        const std::vector<TouchTarget> targets = ReachableTargets();
        if (targets.empty()) return;
        const int index = EffectsRandom().Range(0, static_cast<int>(targets.size()));
        const Vec2 pixel = GetScreen().ToPixel(targets[index].position);
        GetEngine().PointerDown(pixel);
        GetEngine().PointerUp(pixel);
    }

    static void ReportWhatIsWritten() {
        // The file is absent for a moment in every write.
        const auto bytes = GetHost().data.Read(SaveFile::Name);
        if (!bytes) return;
        // Relies on the DataSaver being the first object in the save.
        const int frames =
            DecodeSave(*bytes).containers.at(0).As<DataSaver>().GetData(FrameCountKey, 0);
        // Without a reader for the counts there is no point in playing on.
        if (write(STDOUT_FILENO, &frames, sizeof frames) < 0) GetHost().device.RequestQuit();
    }
};

void Start() {
    app::StartGame();
    // Added once the game has started, and persistent so that it outlasts changes of scene.
    CreatePersistent<RestlessFinger>();
}

}

int RunVictim(int argc, const char* const* argv) {
    return platform::RunOnDesktop(argc, argv, {Start, {}});
}

}
