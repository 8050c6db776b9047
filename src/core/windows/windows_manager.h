// Opens windows by name and owns those that are open.
#pragma once

#include <string>
#include <vector>

#include "core/registry/managers_holder.h"
#include "core/windows/window_args.h"
#include "engine/scene/template.h"

namespace quorral::inline core {

class Window;

/// At most one window of a name is open at a time. It counts as open until it has animated out.
class WindowsManager : public Component, public IManager {
public:
    static constexpr auto DefaultLoadPath = "Prefabs/UI/Windows";

    /// Returns at once; the window opens when its template has loaded. Nothing happens when a
    /// window of that name is open by then.
    void Open(std::string windowName, WindowArgs args = {});
    /// Destroys the window at once, without its animation.
    void Close(std::string windowName);

    bool IsAnyWindowOpened() const { return !_windows.empty(); }
    bool IsWindowOpened(std::string_view windowName) const;
    /// Bottom first.
    std::vector<std::string> OpenedWindowNames() const;
    /// The open window of that name, or null.
    Window* FindWindow(std::string_view windowName) const;

    Event<std::string> WindowOpenedEvent;
    /// Also for a window that failed to open, so that nobody waits for it.
    Event<std::string> WindowClosedEvent;

private:
    struct Entry {
        std::string name;
        Ref<Window> window;
    };

    void OnCreated() override { ManagersHolder::AddManager(*this); }
    Routine LoadAndOpen(std::string windowName, WindowArgs args);
    Window& Create(const Template& source, const std::string& windowName);
    static void Destroy(Window& window);

    std::vector<Entry> _windows;
    /// The window whose Open is running, and whether it has asked to be closed meanwhile.
    std::string _openingName;
    bool _closedWhileOpening = false;
};

}
