// The ad-mediation client, for full-screen ads.
#pragma once

#include <string>

#include "engine/base/event.h"

namespace quorral::inline engine {

enum class AdKind { Interstitial, Rewarded };

/// Raised on the main thread between frames, never from inside a call to the client.
struct AdEvents {
    Event<> Loaded;
    /// With the error's message.
    Event<std::string> LoadFailed;
    /// With the impression's data as text.
    Event<std::string> Opening;
    /// With the error's message.
    Event<std::string> FailedToShow;
    Event<> Clicked;
    /// The reward is earned. Comes before Closed, and only for a rewarded ad.
    Event<> Completed;
    Event<> Closed;
};

class AdClient {
public:
    virtual ~AdClient() = default;

    /// Once, before anything is loaded.
    virtual void Initialize() = 0;
    virtual void Load(AdKind kind) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    /// Uses up the loaded ad. The application is paused while it shows.
    virtual void Show(AdKind kind) = 0;
    virtual AdEvents& Events(AdKind kind) = 0;
};

}
