// Browsing a row of pages with a previous and a next button.
#pragma once

#include "engine/scene/component.h"

namespace quorral::ui {

/// The neighbour at `step` (-1 or 1) in a ring of at least one page.
constexpr int TurnPage(int page, int step, int count) {
    return (page + step + count) % count;
}

/// For a row with two ends: shows each arrow only when there is a page on its side.
inline void ShowPageArrows(Component& previous, Component& next, int page, int count) {
    previous.SetActive(page > 0);
    next.SetActive(page + 1 < count);
}

}
