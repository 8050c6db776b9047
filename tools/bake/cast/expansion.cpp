/*
 * Reads the cast's folder into one library and passes its elements, kind by kind, to the
 * expanders, which add their results to the catalog. Without that folder nothing is generated.
 */
#include "bake/cast/expansion.h"

#include <stdexcept>

namespace quorral::bake::cast {
namespace {

void GenerateCast(const std::filesystem::path& assets, Catalog& catalog) {
    const std::filesystem::path folder = assets / "art" / "_cast";
    if (!std::filesystem::is_directory(folder)) return;
    const Library library(folder);
    const auto expandAll = [&](const std::string& kind, auto expand) {
        for (const pugi::xml_node element : library.All(kind)) {
            try {
                expand(library, element, catalog);
            } catch (const std::exception& error) {
                // An expander's own message may name only the entry it missed, so the file and the
                // element go in front.
                throw std::runtime_error(library.Describe(element) + ": " + error.what());
            }
        }
    };
    expandAll("character", ExpandSkeleton);
    expandAll("character", ExpandPortraits);
    expandAll("puppet", ExpandSkeleton);
    expandAll("photo", ExpandPhoto);
    expandAll("sprite", ExpandSprite);
}

[[maybe_unused]] const bool Registered = RegisterGenerator(GenerateCast);

}
}
