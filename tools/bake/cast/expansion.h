// Expands the cast's sources into plain SVG sprites and skeleton files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "library.h"

namespace quorral::bake::cast {

struct Expansion {
    struct Sprite {
        std::string name;
        std::string svg;
        float pixelsPerUnit = 1;
        /// The name of a blurred copy, or empty for none.
        std::string blurredName = {};
    };
    struct File {
        std::string path;
        std::string text;
    };

    std::vector<Sprite> sprites;
    std::vector<File> files;
};

Expansion Expand(const std::filesystem::path& folder);

/// Adds the character's part sprites and her skeleton file.
void ExpandSkeleton(const Library& library, pugi::xml_node character, Expansion& expansion);

/// Adds her avatar, a still of each look and her loose outerwear.
void ExpandPortraits(const Library& library, pugi::xml_node character, Expansion& expansion);

void ExpandPhoto(const Library& library, pugi::xml_node photo, Expansion& expansion);

/// Adds a `<sprite>`: a drawing without a figure.
void ExpandSprite(const Library& library, pugi::xml_node sprite, Expansion& expansion);

}
