// Renders sprites and packs them into atlases: a JSON index and its page files.
#pragma once

#include <set>

#include "bake/cache.h"
#include "bake/catalog.h"

namespace quorral::bake {

// Brings the atlases in `folder` up to date and returns all their files.
std::set<fs::path> BakeAtlases(const std::vector<SpriteSource>& sprites, const fs::path& folder,
                               const Cache& cache);

}
