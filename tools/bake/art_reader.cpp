/*
 * Reads the art into a catalog of sprites, each completed from the definitions it can reach.
 * Generated sprites come first; then the SVG files listed under art/ are parsed and added as one
 * sprite each or, when the root has data-sheet, as one per nested svg element. Definitions build
 * up from the top folder down to the sprite's own file. A sprite that fails is reported with its
 * path.
 */
#include "bake/art_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "bake/files.h"
#include "bake/svg_library.h"

namespace quorral::bake {
namespace {

pugi::xml_document LoadSvg(const fs::path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed) {
        const auto end = text.begin() + std::min(parsed.offset, std::ssize(text));
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(),
                                             std::count(text.begin(), end, '\n') + 1,
                                             parsed.description()));
    }
    return document;
}

// What a folder's sprites may use: its own _defs.svg and those of the folders above it.
class FolderLibraries {
public:
    explicit FolderLibraries(fs::path art) : _art(std::move(art)) {}

    // The folder is relative to the art root: the recursion climbs from a/b to a and then to the
    // empty path, where it ends. Each level copies its parent's library before adding its own
    // file, so sibling folders do not see each other's definitions.
    const SvgLibrary& For(const fs::path& folder) {
        if (const auto found = _libraries.find(folder); found != _libraries.end()) {
            return found->second;
        }
        SvgLibrary library = folder.empty() ? SvgLibrary() : For(folder.parent_path());
        const fs::path file = _art / folder / "_defs.svg";
        if (fs::exists(file)) library.Add(LoadSvg(file).document_element());
        return _libraries[folder] = std::move(library);
    }

private:
    fs::path _art;
    std::map<fs::path, SvgLibrary> _libraries;
};

// A sheet's root gives its sprites their defaults.
pugi::xml_attribute Setting(pugi::xml_node sprite, const char* name) {
    return sprite.attribute(name) ? sprite.attribute(name) : sprite.parent().attribute(name);
}

SpriteOptions ReadOptions(pugi::xml_node sprite) {
    SpriteOptions options;
    options.scale = Setting(sprite, "data-scale").as_float(1);
    if (options.scale <= 0) throw std::runtime_error("data-scale must be above zero");
    if (const auto border = Setting(sprite, "data-border")) {
        std::istringstream numbers(border.value());
        for (float& side : options.border) numbers >> side;
        if (!numbers) throw std::runtime_error("data-border must be \"left bottom right top\"");
    }
    return options;
}

Blur ReadBlur(const char* text) {
    std::istringstream words(text);
    std::string kind;
    float radius = 0;
    if (!(words >> kind >> radius) || (kind != "gaussian" && kind != "motion")) {
        throw std::runtime_error("data-blur must be \"gaussian RADIUS\" or \"motion RADIUS\"");
    }
    return {kind == "motion" ? BlurKind::Motion : BlurKind::Gaussian, radius};
}

void AddSprite(pugi::xml_node element, const fs::path& name, const fs::path& file,
               const SvgLibrary& library, Catalog& catalog) try {
    // A missing id leaves a name such as shop/, which ends in a separator and so has no file name.
    if (!name.has_filename()) throw std::runtime_error("a sprite of a sheet needs an id");
    // The id names the sprite; left in, it would hide a definition of the same name.
    element.remove_attribute("id");
    // A sprite taken out of a sheet loses the namespace declared on the sheet's root, so it has to
    // carry its own.
    if (!element.attribute("xmlns")) {
        element.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    }
    const SpriteSource sprite{name, library.Complete(ToText(element), true), ReadOptions(element),
                              file};
    catalog.AddSprite(sprite);
    if (const auto blur = Setting(element, "data-blur")) {
        catalog.AddBlurredCopy(sprite, sprite.name + "_blur", ReadBlur(blur.value()));
    }
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), name.string(), error.what()));
}

}

Catalog ReadArt(const fs::path& assets) {
    const fs::path art = assets / "art";
    FolderLibraries libraries(art);
    Catalog catalog;
    RunGenerators(assets, catalog);
    // This has to run before the drawn sprites are added, as those are completed from their own
    // folder's library. Generated ones get only the definitions at the top of art/.
    for (auto& sprite : catalog.sprites) sprite.svg = libraries.For({}).Complete(sprite.svg, false);

    for (const fs::path& source : ListSources(art, ".svg")) {
        const fs::path file = art / source;
        const fs::path atlas = source.parent_path();
        const auto document = LoadSvg(file);
        const auto root = document.document_element();
        // A copy for each file, so that definitions from one file do not reach the next.
        SvgLibrary library = libraries.For(atlas);
        library.Add(root);
        if (!root.attribute("data-sheet")) {
            AddSprite(root, atlas / source.stem(), file, library, catalog);
            continue;
        }
        for (const auto element : root.children("svg")) {
            AddSprite(element, atlas / element.attribute("id").value(), file, library, catalog);
        }
    }
    return catalog;
}

}
