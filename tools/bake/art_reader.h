// Finds every sprite: the drawn ones under art/ and those that generators compose.
#pragma once

#include "bake/catalog.h"

namespace quorral::bake {

// Every sprite of the result is a document that needs no other.
Catalog ReadArt(const std::filesystem::path& assets);

}
