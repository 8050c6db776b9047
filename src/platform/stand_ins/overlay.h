// A screen of the platform's own, above everything. Game time stands still while it is up.
#pragma once

#include "engine/ui/input.h"

namespace quorral::platform {

/// As a raycaster it takes touches before any of the game's.
class Overlay : public Raycaster {
public:
    void Describe(Fields& fields) override;
    int Priority() const override;
    void Close();

    Event<> ClosedEvent;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float _gameTimeScale = 1;
};

}
