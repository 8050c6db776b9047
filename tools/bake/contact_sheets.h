// Labelled PNG overviews of baked atlases, for judging the art by eye.
#pragma once

#include "bake/files.h"

namespace quorral::bake {

// Draws every atlas whose name starts with one of `prefixes` (all, if there are none) and prints
// the names of the files.
void WriteContactSheets(const fs::path& baked, const fs::path& output,
                        const std::vector<std::string>& prefixes);

}
