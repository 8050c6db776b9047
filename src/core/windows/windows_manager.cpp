/*
 * Builds windows from templates under the manager's own node and lists them while they are open.
 * Open starts the LoadAndOpen routine, which lists a window only after its own Open has returned,
 * and both Close and a failed opening end in WindowClosedEvent. A Close that arrives during that
 * call is noted in _closedWhileOpening and carried out once the window is listed.
 */
#include "core/windows/windows_manager.h"

#include "core/config/resource_loader.h"
#include "core/util/list_extensions.h"
#include "core/windows/window.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace quorral::inline core {

void WindowsManager::Open(std::string windowName, WindowArgs args) {
    if (IsWindowOpened(windowName)) return;
    StartTask(this, LoadAndOpen(std::move(windowName), std::move(args)));
}

Routine WindowsManager::LoadAndOpen(std::string windowName, WindowArgs args) {
    const Template source =
        co_await ResourceLoader::Load<Template>(fmt::format("{}/{}", DefaultLoadPath, windowName));
    // Requests for one name can overlap while they load, since neither is listed yet. The first to
    // finish wins, and a later one ends here without an event.
    if (IsWindowOpened(windowName)) co_return;

    // A window that cannot open counts as closed at once, so that a queue waiting for it goes on.
    Ref<Window> window;
    _openingName = windowName;
    _closedWhileOpening = false;
    try {
        if (!source) throw std::runtime_error("there is no such window");
        window = Create(source, windowName);
        window->Open(*this, args);
    } catch (const std::exception& error) {
        LogError("[WindowsManager.Open] {}: {}", windowName, error.what());
        _openingName.clear();
        if (window) Destroy(*window);
        WindowClosedEvent.Raise(windowName);
        co_return;
    }
    _openingName.clear();
    _windows.push_back({windowName, window});
    WindowOpenedEvent.Raise(windowName);
    // By now the window is listed, so Close finds it, and listeners hear of the opening before the
    // closing.
    if (_closedWhileOpening) Close(windowName);
}

Window& WindowsManager::Create(const Template& source, const std::string& windowName) {
    auto root = source.Build(&GetNode());
    root->SetName(windowName);
    auto& window = root->Require<Window>();
    window.windowName = windowName;
    window._windowsManager = this;

    Node& node = GetNode().Adopt(std::move(root));
    auto* canvas = node.Get<Canvas>();
    (canvas ? *canvas : node.Add<Canvas>()).SetIsolate(true);
    return window;
}

// The name is a copy because destroying the window also destroys its windowName, which the caller
// may have passed.
void WindowsManager::Close(std::string windowName) {
    if (windowName == _openingName) _closedWhileOpening = true;
    const Entry* entry = FindBy(_windows, &Entry::name, windowName);
    if (!entry) return;

    if (entry->window) Destroy(*entry->window);
    // Erased before the event, so that a handler sees the window as closed and can open the same
    // name again.
    std::erase_if(_windows, [&](const Entry& other) { return other.name == windowName; });
    WindowClosedEvent.Raise(windowName);
}

void WindowsManager::Destroy(Window& window) {
    window.BeginClosing();
    window.GetNode().Destroy();
}

bool WindowsManager::IsWindowOpened(std::string_view windowName) const {
    return FindBy(_windows, &Entry::name, windowName) != nullptr;
}

std::vector<std::string> WindowsManager::OpenedWindowNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _windows) names.push_back(entry.name);
    return names;
}

Window* WindowsManager::FindWindow(std::string_view windowName) const {
    const Entry* entry = FindBy(_windows, &Entry::name, windowName);
    return entry ? entry->window.Get() : nullptr;
}

}
