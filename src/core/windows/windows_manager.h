// Opens windows by name and owns those that are open.
#pragma once

#include <string>
#include <vector>

#include "core/windows/window_interfaces.h"
#include "engine/scene/template.h"

namespace quorral::inline core {

class Window;

class WindowsManager : public Component, public IWindowsManager {
public:
    static constexpr auto DefaultLoadPath = "Prefabs/UI/Windows";

    void Open(std::string windowName, WindowArgs args = {}) override;
    void Close(std::string windowName) override;

    bool IsAnyWindowOpened() const override { return !_windows.empty(); }
    bool IsWindowOpened(std::string_view windowName) const override;
    /// Bottom first.
    std::vector<std::string> OpenedWindowNames() const;
    /// The open window of that name, or null.
    Window* FindWindow(std::string_view windowName) const;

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
