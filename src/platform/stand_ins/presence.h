// What the platform tells the game between frames: answers, and whether it is in front.
#pragma once

#include <functional>
#include <vector>

namespace quorral::platform {

/// Keeps a service's answer from arriving inside the call that asked for it.
class Mailbox {
public:
    void Post(std::function<void()> message) { _messages.push_back(std::move(message)); }
    /// What is posted meanwhile waits for the next delivery.
    void Deliver();
    void Clear() { _messages.clear(); }

private:
    std::vector<std::function<void()>> _messages;
};

/// Turns the window's state, and whatever covers the game, into focus and pause as a phone
/// reports them.
class Presence {
public:
    void SetWindowFocused(bool focused);
    void SetMinimized(bool minimized);
    /// An ad, the review sheet or another application comes in front; and leaves.
    void Cover();
    void Uncover();

    bool IsMinimized() const { return _minimized; }
    bool IsCovered() const { return _covers > 0; }

private:
    void TellEngine() const;

    bool _windowFocused = true;
    bool _minimized = false;
    int _covers = 0;
};

/// Leaves the game for one frame, from the next delivery on.
void LeaveBriefly(Mailbox& mailbox, Presence& presence);

}
