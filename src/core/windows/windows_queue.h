// A chain of windows, each opened when the one before it has closed.
#pragma once

#include "core/windows/windows_manager.h"

namespace quorral::inline core {

/// A handle: a started queue runs to its end whether or not anybody keeps it.
///
///     WindowsQueue(*_windowsManager).Append("First", {price}).Append("Second").Start();
class WindowsQueue : public IWindowsQueue {
public:
    explicit WindowsQueue(IWindowsManager& windowsManager);

    WindowsQueue& Append(std::string windowName, WindowArgs args = {}) override;
    void Start() override;
    void Stop() override;

    Event<>& OnStart() const override;
    Event<>& OnUpdate() const override;
    Event<>& OnStop() const override;
    Event<>& OnComplete() const override;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}
