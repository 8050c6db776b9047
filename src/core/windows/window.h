// The bases of all windows and of their appear and disappear animations.
#pragma once

#include "core/windows/window_interfaces.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace quorral::inline core {

class AudioManager;
class WindowsManager;

/// The component on the root of a window's template.
class Window : public Behaviour, public IWindow {
public:
    void Describe(Fields& fields) override;

    /// An override reads its arguments and calls its base class's.
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;
    /// Acts once; from then on the window takes no input. "Close" in templates.
    void Close() final;

    const std::string& WindowName() const { return windowName; }
    bool IsClosing() const { return _closing; }

protected:
    /// What closing does. An override calls its base class's, now or later.
    virtual void OnClose() { Remove(); }
    /// Asks the manager to destroy this window.
    void Remove();

    /// Owns this window, and so outlives it.
    IWindowsManager* _windowsManager = nullptr;

private:
    friend class WindowsManager;

    void BeginClosing();

    /// The manager sets it to the name that the window is opened by.
    std::string windowName;

    bool _closing = false;
};

/// By itself it only plays its sounds.
class WindowAnimator : public Behaviour, public IWindowAnimator {
public:
    void Describe(Fields& fields) override;

    void Appear(Action callback) override;
    void Disappear(Action callback) override;

protected:
    virtual void PlayWindowOpenSound();
    virtual void PlayWindowCloseSound();

    AudioClip openWindowClip;
    AudioClip closeWindowClip;

    ManagerReference<AudioManager> _audioManager;
};

/// A window that animates in and out. As it stands it serves windows without behaviour.
class UIWindow : public Window {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

protected:
    void OnClose() override;
    virtual void OnWindowAppeared() {}
    /// An override calls this one, which has the window destroyed at the end of the frame.
    virtual void OnWindowDisappeared() { Remove(); }

    Ref<WindowAnimator> windowAnimator;
};

/// A click of the button on its node opens a window, without arguments.
class OpenWindowButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("windowName", windowName); }

private:
    void OnCreated() override;

    std::string windowName;

    ManagerReference<WindowsManager> _windowsManager;
};

}
