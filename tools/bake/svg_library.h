// Shared SVG definitions: gradients, filters, shapes and style classes that sprites refer to.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace quorral::bake {

std::string ToText(pugi::xml_node node);

class SvgLibrary {
public:
    // Takes each child of the root's <defs> that has an id, and each `.class { ... }` rule of its
    // <style>. A later definition replaces an earlier one of the same name.
    void Add(pugi::xml_node root);

    // Puts into the document the definitions that it uses, and no others, so that editing one
    // bakes only its users again. A reference that stays unknown is an error if `strict`.
    std::string Complete(const std::string& svg, bool strict) const;

private:
    struct Gathered {
        std::set<std::string> names;
        std::string elements;
        std::string rules;
    };

    void Gather(const std::string& text, bool strict, Gathered& gathered) const;

    std::map<std::string, std::string> _definitions;  // By "#id" or ".class".
};

}
