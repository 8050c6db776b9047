// Finds where a picture has something to show, so that its empty parts need not be drawn.
#pragma once

#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace quorral::inline engine {

/// Rectangles that do not overlap, in fractions of the picture from its lower left corner. They
/// hold all that filtering can show of it. None when drawing it in pieces would save too little.
std::vector<Rect> InkedAreas(const Bitmap& bitmap);

}
