/*
 * Keeps the chain in a shared State and moves it on from the manager's WindowClosedEvent. Start
 * subscribes and opens the first window, each closing of the current one calls ShowNext, and an
 * empty queue cancels the subscription, raising onStop and then onComplete.
 */
#include "core/windows/windows_queue.h"

#include <deque>

namespace quorral::inline core {

struct WindowsQueue::State {
    struct Request {
        std::string windowName;
        WindowArgs args;
    };

    void ShowNext() {
        if (queue.empty()) {
            Stop();
            onComplete.Raise();
            return;
        }
        Request next = std::move(queue.front());
        queue.pop_front();
        // Set before Open, so that a closing raised during that call is recognised, and before the
        // next line moves the name away.
        currentWindow = next.windowName;
        windowsManager->Open(std::move(next.windowName), std::move(next.args));
        onUpdate.Raise();
    }

    // Leaves the window on show alone; a later Start opens the next request without waiting for
    // it.
    void Stop() {
        subscription.Cancel();
        onStop.Raise();
    }

    IWindowsManager* windowsManager = nullptr;
    std::deque<Request> queue;
    std::string currentWindow;
    Subscription subscription;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onStop;
    Event<> onComplete;
};

WindowsQueue::WindowsQueue(IWindowsManager& windowsManager) : _state(std::make_shared<State>()) {
    _state->windowsManager = &windowsManager;
}

WindowsQueue& WindowsQueue::Append(std::string windowName, WindowArgs args) {
    _state->queue.push_back({std::move(windowName), std::move(args)});
    return *this;
}

void WindowsQueue::Start() {
    const auto state = _state;
    IWindowsManager& manager = *state->windowsManager;
    // Throws std::bad_cast when the manager is not also an Object.
    const auto& owner = dynamic_cast<const Object&>(manager);
    state->subscription.Cancel();
    // The handler is what keeps a running queue alive.
    state->subscription =
        manager.WindowClosedEvent.Subscribe(&owner, [state](const std::string& windowName) {
            // Completing cancels this handler, and with it the captured pointer.
            const auto queue = state;
            // The event comes for other windows too, and those must not advance the chain.
            if (windowName == queue->currentWindow) queue->ShowNext();
        });
    state->ShowNext();
    state->onStart.Raise();
}

void WindowsQueue::Stop() {
    _state->Stop();
}

Event<>& WindowsQueue::OnStart() const {
    return _state->onStart;
}

Event<>& WindowsQueue::OnUpdate() const {
    return _state->onUpdate;
}

Event<>& WindowsQueue::OnStop() const {
    return _state->onStop;
}

Event<>& WindowsQueue::OnComplete() const {
    return _state->onComplete;
}

}
