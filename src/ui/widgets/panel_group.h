// Moves several panels as one.
#pragma once

#include "ui/widgets/panel_animation.h"

namespace quorral::ui {

using PanelGroup = std::vector<Ref<PanelAnimation>>;

/// Slides them all in or out together, and ends with the slowest.
inline Sequence SlidePanels(Behaviour& owner, const PanelGroup& panels, bool shown) {
    const Sequence moves = owner.NewSequence();
    for (const auto& panel : panels) moves.Join(shown ? panel->Appear() : panel->Disappear());
    return moves;
}

}
