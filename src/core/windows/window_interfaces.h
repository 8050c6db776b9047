// The roles in which windows, their animators, their manager and its queues meet.
#pragma once

#include <string>

#include "core/registry/managers_holder.h"
#include "core/windows/window_args.h"
#include "engine/base/event.h"

namespace quorral::inline core {

/// At most one window of a name is open at a time. It counts as open until it has animated out.
class IWindowsManager : public IManager {
public:
    /// Returns at once; the window opens when its template has loaded. Nothing happens when a
    /// window of that name is open by then.
    virtual void Open(std::string windowName, WindowArgs args = {}) = 0;
    /// Destroys the window at once, without its animation.
    virtual void Close(std::string windowName) = 0;

    virtual bool IsAnyWindowOpened() const = 0;
    virtual bool IsWindowOpened(std::string_view windowName) const = 0;

    Event<std::string> WindowOpenedEvent;
    /// Also for a window that failed to open, so that nobody waits for it.
    Event<std::string> WindowClosedEvent;
};

class IWindow {
public:
    virtual ~IWindow() = default;

    virtual void Open(IWindowsManager& windowsManager, const WindowArgs& args) = 0;
    virtual void Close() = 0;
};

/// The callback runs when the window counts as having arrived, or as having left.
class IWindowAnimator {
public:
    virtual ~IWindowAnimator() = default;

    virtual void Appear(Action callback) = 0;
    virtual void Disappear(Action callback) = 0;
};

/// A chain of windows, each opened when the one before it has closed.
class IWindowsQueue {
public:
    virtual ~IWindowsQueue() = default;

    virtual IWindowsQueue& Append(std::string windowName, WindowArgs args = {}) = 0;
    /// Opens the next window at once. An empty queue stops and completes before OnStart.
    virtual void Start() = 0;
    /// The remaining windows stay queued.
    virtual void Stop() = 0;

    virtual Event<>& OnStart() const = 0;
    /// After each window was asked to open.
    virtual Event<>& OnUpdate() const = 0;
    virtual Event<>& OnStop() const = 0;
    /// After the last window has closed.
    virtual Event<>& OnComplete() const = 0;
};

}
