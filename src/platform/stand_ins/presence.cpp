#include "platform/stand_ins/presence.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace quorral::platform {

void Mailbox::Deliver() {
    for (const auto& message : std::exchange(_messages, {})) RunLogged("Platform", message);
}

void Presence::SetWindowFocused(bool focused) {
    _windowFocused = focused;
    TellEngine();
}

void Presence::SetMinimized(bool minimized) {
    _minimized = minimized;
    TellEngine();
}

void Presence::Cover() {
    ++_covers;
    TellEngine();
}

void Presence::Uncover() {
    --_covers;
    TellEngine();
}

void Presence::TellEngine() const {
    const bool focused = _windowFocused && !IsCovered();
    // Focus goes before a pause and comes back after it.
    if (!focused) GetEngine().SetFocused(false);
    GetEngine().SetPaused(_minimized || IsCovered());
    if (focused) GetEngine().SetFocused(true);
}

void LeaveBriefly(Mailbox& mailbox, Presence& presence) {
    mailbox.Post([&] {
        presence.Cover();
        mailbox.Post([&] { presence.Uncover(); });
    });
}

}
