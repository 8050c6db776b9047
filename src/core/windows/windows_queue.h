// A chain of windows, each opened when the one before it has closed.
#pragma once

#include "core/windows/windows_manager.h"

namespace quorral::inline core {

/// A handle: a started queue runs to its end whether or not anybody keeps it.
///
///     WindowsQueue(*_windowsManager).Append("First", {price}).Append("Second").Start();
class WindowsQueue {
public:
    explicit WindowsQueue(WindowsManager& windowsManager);

    WindowsQueue& Append(std::string windowName, WindowArgs args = {});
    /// Opens the next window at once. An empty queue stops and completes before OnStart.
    void Start();
    /// The remaining windows stay queued.
    void Stop();

    Event<>& OnStart() const;
    /// After each window was asked to open.
    Event<>& OnUpdate() const;
    Event<>& OnStop() const;
    /// After the last window has closed.
    Event<>& OnComplete() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}
