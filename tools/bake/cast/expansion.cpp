#include "expansion.h"

#include <stdexcept>

namespace quorral::bake::cast {

Expansion Expand(const std::filesystem::path& folder) {
    const Library library(folder);
    Expansion expansion;
    const auto expandAll = [&](const std::string& kind, auto expand) {
        for (const pugi::xml_node element : library.All(kind)) {
            try {
                expand(library, element, expansion);
            } catch (const std::exception& error) {
                throw std::runtime_error(library.Describe(element) + ": " + error.what());
            }
        }
    };
    expandAll("character", ExpandSkeleton);
    expandAll("character", ExpandPortraits);
    expandAll("puppet", ExpandSkeleton);
    expandAll("photo", ExpandPhoto);
    expandAll("sprite", ExpandSprite);
    return expansion;
}

}
