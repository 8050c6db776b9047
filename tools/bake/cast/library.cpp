/*
 * Loads the XML files of a folder and indexes the children of their root elements by kind and
 * name. All loading happens in the constructor, which throws on a file that does not parse or a
 * repeated name. Afterwards the lookups hand out nodes that point into the loaded documents and
 * are valid only as long as the library.
 */
#include "bake/cast/library.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quorral::bake::cast {

Library::Library(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        // Growing a deque at its end leaves its elements in place, so nodes taken from earlier
        // documents stay valid.
        pugi::xml_document& document = _documents.emplace_back();
        if (const pugi::xml_parse_result result = document.load_file(entry.path().c_str());
            !result) {
            throw std::runtime_error(fmt::format("{}: {} at byte {}", entry.path().string(),
                                                 result.description(), result.offset));
        }
        // Recorded before the elements are indexed, since Describe needs it for the duplicate
        // error below.
        _files[document.root()] = entry.path().string();
        for (const pugi::xml_node element : document.document_element().children()) {
            const std::pair<std::string, std::string> key{element.name(),
                                                          element.attribute("name").value()};
            if (!_elements.emplace(key, element).second) {
                throw std::runtime_error(Describe(element) + " is defined twice");
            }
        }
    }
}

pugi::xml_node Library::Get(const std::string& kind, const std::string& name) const {
    const auto found = _elements.find({kind, name});
    if (found == _elements.end()) {
        throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    }
    return found->second;
}

std::vector<pugi::xml_node> Library::All(const std::string& kind) const {
    std::vector<pugi::xml_node> elements;
    // Results come in order of name, whatever order the files were read in.
    for (const auto& [key, element] : _elements) {
        if (key.first == kind) elements.push_back(element);
    }
    return elements;
}

Palette Library::PaletteOf(pugi::xml_node element) const {
    Palette palette;
    // The element comes second, so its attributes override common entries of the same name.
    for (const pugi::xml_node source : {Get("palette", "common"), element}) {
        for (const pugi::xml_attribute entry : source.attributes()) {
            palette[entry.name()] = entry.value();
        }
    }
    return palette;
}

std::string Library::Describe(pugi::xml_node element) const {
    return fmt::format("{}: {} \"{}\"", _files.at(element.root()), element.name(),
                       element.attribute("name").value());
}

}
