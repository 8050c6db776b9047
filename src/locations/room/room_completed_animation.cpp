#include "locations/room/room_completed_animation.h"

#include "core/windows/windows_queue.h"
#include "ui/widgets/panel_group.h"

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
    return ui::SlidePanels(*this, panels, false);
}

void RoomCompletedAnimation::ShowPanels() {
    ui::SlidePanels(*this, panels, true);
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
