#include "core/windows/window.h"

#include <limits>

#include "core/audio/audio_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace quorral::inline core {
namespace {

constexpr int Topmost = std::numeric_limits<int>::max();
/// Still covers the screen when an animation has shrunk the window to almost nothing.
constexpr float ShieldSize = 1e6f;

/// Takes the touches that would reach a closing window or whatever lies under it.
class InputShield : public PointerHandler {
public:
    bool IsInteractable() const override { return false; }
};

class ShieldRaycaster : public Raycaster {
public:
    int Priority() const override { return Topmost; }
};

}

void Window::Describe(Fields& fields) {
    fields.Add("windowName", windowName).Operation("Close", [this] { Close(); });
}

void Window::Open(IWindowsManager& windowsManager, const WindowArgs&) {
    _windowsManager = &windowsManager;
}

void Window::Close() {
    if (_closing) return;
    BeginClosing();
    OnClose();
}

void Window::BeginClosing() {
    if (std::exchange(_closing, true)) return;

    // A canvas group would also do, but it would turn the controls grey on their way out.
    Node& shield = GetNode().AddChild();
    shield.SetSizeDelta(Vec2::Uniform(ShieldSize));
    auto& canvas = shield.Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(Topmost);
    shield.Add<ShieldRaycaster>();
    shield.Add<TouchArea>();
    shield.Add<InputShield>();
}

void Window::Remove() {
    // Once removed, the name may already belong to the next window.
    if (!GetNode().IsBeingDestroyed()) _windowsManager->Close(windowName);
}

void WindowAnimator::Describe(Fields& fields) {
    fields.Add("openWindowClip", openWindowClip).Add("closeWindowClip", closeWindowClip);
}

void WindowAnimator::Appear(Action callback) {
    PlayWindowOpenSound();
    callback();
}

void WindowAnimator::Disappear(Action callback) {
    PlayWindowCloseSound();
    callback();
}

void WindowAnimator::PlayWindowOpenSound() {
    if (openWindowClip) _audioManager->Play(openWindowClip);
}

void WindowAnimator::PlayWindowCloseSound() {
    if (closeWindowClip) _audioManager->Play(closeWindowClip);
}

void UIWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Optional("windowAnimator", windowAnimator);
}

void UIWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    Window::Open(windowsManager, args);
    // Appearing now would undo the disappearing of a window that has already closed itself.
    if (IsClosing()) return;
    if (windowAnimator) {
        windowAnimator->Appear({this, &UIWindow::OnWindowAppeared});
    } else {
        OnWindowAppeared();
    }
}

void UIWindow::OnClose() {
    if (windowAnimator) {
        windowAnimator->Disappear({this, &UIWindow::OnWindowDisappeared});
    } else {
        OnWindowDisappeared();
    }
}

void OpenWindowButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(
        this, [this] { _windowsManager->Open(windowName); });
}

}
