#include "locations/room/room_completed_animation.h"

#include "core/windows/windows_queue.h"

namespace quorral::locations {

void RoomCompletedAnimation::Describe(Fields& fields) {
    fields.Add("panels", panels).Signal("onStarted", StartedEvent);
}

Sequence RoomCompletedAnimation::ShowAnimation() {
    _running = true;
    StartedEvent.Raise();
    return HidePanels().Call([this] { ShowWindows(); });
}

Sequence RoomCompletedAnimation::HidePanels() {
    const Sequence hiding = NewSequence();
    for (const auto& panel : panels) hiding.Join(panel->Disappear());
    return hiding;
}

void RoomCompletedAnimation::ShowPanels() {
    for (const auto& panel : panels) panel->Appear();
}

void RoomCompletedAnimation::ShowWindows() {
    // A map that was opened for browsing meanwhile would take the place of the one that unlocks.
    _windowsManager->Close("MapWindow");
    WindowsQueue queue(*_windowsManager);
    queue.Append("RoomCompletedWindow").Append("MapWindow", {true});
    // A queue also stops when it completes.
    queue.OnStop().Subscribe(this, [this] {
        _running = false;
        ShowPanels();
    });
    queue.Start();
}

}
