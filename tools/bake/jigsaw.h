// Cuts a square picture into interlocking puzzle pieces.
#pragma once

#include "bake/catalog.h"

namespace quorral::bake {

/// Adds "<picture's name>/cell_<n>" for each of `count` x `count` pieces, row by row from the top
/// left. A piece's sprite reaches a quarter of a piece beyond it on every side, for its knobs.
void AddJigsaw(const SpriteSource& picture, float side, int count, Catalog& catalog);

}
