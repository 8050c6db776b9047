// Clears the main screen and leads from a completed room to the next one.
#pragma once

#include "core/windows/windows_manager.h"
#include "ui/widgets/panel_animation.h"

namespace quorral::locations {

class RoomCompletedAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Ends where the windows begin; the panels come back after those.
    Sequence ShowAnimation();
    Sequence HidePanels();
    void ShowPanels();
    /// From ShowAnimation until the map has closed.
    bool IsRunning() const { return _running; }

    /// "onStarted" in templates.
    Event<> StartedEvent;

private:
    void ShowWindows();

    std::vector<Ref<ui::PanelAnimation>> panels;
    ManagerReference<WindowsManager> _windowsManager;
    bool _running = false;
};

}
