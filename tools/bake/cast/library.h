// Every named source element of the cast's folder: rigs, parts, poses, characters, scenes,
// pictures.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/cast/palette.h"

namespace quorral::bake::cast {

class Library {
public:
    /// Reads the children of the root of every XML file under the folder.
    explicit Library(const std::filesystem::path& folder);

    /// The element `<kind name="name">`; throws when there is none.
    pugi::xml_node Get(const std::string& kind, const std::string& name) const;
    std::vector<pugi::xml_node> All(const std::string& kind) const;

    /// The common palette with the attributes of an element on top.
    Palette PaletteOf(pugi::xml_node element) const;

    /// The file and the name of a top-level element, for error messages.
    std::string Describe(pugi::xml_node element) const;

private:
    std::deque<pugi::xml_document> _documents;
    std::map<pugi::xml_node, std::string> _files;
    std::map<std::pair<std::string, std::string>, pugi::xml_node> _elements;
};

}
