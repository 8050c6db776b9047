#include "platform/stand_ins/overlay.h"

#include <limits>

#include "engine/time/game_time.h"

namespace quorral::platform {

void Overlay::Describe(Fields& fields) {
    fields.Operation("Close", [this] { Close(); });
}

int Overlay::Priority() const {
    return std::numeric_limits<int>::max();
}

void Overlay::Close() {
    if (GetNode().IsBeingDestroyed()) return;
    GetNode().Destroy();
    SetActive(false);
    ClosedEvent.Raise();
}

void Overlay::OnActivated() {
    _gameTimeScale = std::exchange(Time().scale, 0);
}

void Overlay::OnDeactivated() {
    Time().scale = _gameTimeScale;
}

}
