// Expands the cast's sources into plain SVG sprites and skeleton files.
#pragma once

#include "bake/cast/library.h"
#include "bake/catalog.h"

namespace quorral::bake::cast {

/// Adds the character's part sprites and her skeleton file.
void ExpandSkeleton(const Library& library, pugi::xml_node character, Catalog& catalog);

/// Adds her avatar, a still of each look and her loose outerwear.
void ExpandPortraits(const Library& library, pugi::xml_node character, Catalog& catalog);

void ExpandPhoto(const Library& library, pugi::xml_node photo, Catalog& catalog);

/// Adds a `<sprite>`: a drawing without a figure.
void ExpandSprite(const Library& library, pugi::xml_node sprite, Catalog& catalog);

}
