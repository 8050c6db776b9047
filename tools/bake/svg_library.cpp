/*
 * Stores SVG definitions as text and splices the ones that a document uses into it. Add fills a
 * map keyed by "#id" or ".class", and Complete looks names up in it without changing it. Gather
 * follows references from the document into each definition found, then into what those refer to
 * in turn. References are found by plain text search, so attributes must be written in double
 * quotes, as pugixml prints them.
 */
#include "bake/svg_library.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorral::bake {
namespace {

// Every piece of `text` that stands between `opening` and the next `closing`.
std::vector<std::string> Between(const std::string& text, std::string_view opening, char closing) {
    // The search goes on from the start of each piece, and a piece with no closing character runs
    // to the end of the text.
    std::vector<std::string> pieces;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        pieces.push_back(text.substr(at, text.find(closing, at) - at));
    }
    return pieces;
}

std::vector<std::string> References(const std::string& text) {
    std::vector<std::string> names;
    for (const auto& id : Between(text, "url(#", ')')) names.push_back('#' + id);
    for (const auto& id : Between(text, "href=\"#", '"')) names.push_back('#' + id);
    for (const auto& classes : Between(text, " class=\"", '"')) {
        std::istringstream words(classes);
        for (std::string word; words >> word;) names.push_back('.' + word);
    }
    return names;
}

}

std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void SvgLibrary::Add(pugi::xml_node root) {
    for (const auto defs : root.children("defs")) {
        for (const auto element : defs.children()) {
            const std::string id = element.attribute("id").value();
            if (!id.empty()) _definitions['#' + id] = ToText(element);
        }
    }
    for (const auto& style : root.select_nodes("style | defs/style")) {
        std::istringstream rules(style.node().text().get());
        // Skipping white space before each rule also ends the loop after the last one, where only
        // white space is left. The key stops at a space or brace: ".glow {fill:red}" is stored
        // under ".glow".
        for (std::string rule; std::getline(rules >> std::ws, rule, '}');) {
            _definitions[rule.substr(0, rule.find_first_of(" {"))] = rule + '}';
        }
    }
}

void SvgLibrary::Gather(const std::string& text, bool strict, Gathered& gathered) const {
    // Ids that the text itself defines count as gathered, so the library neither replaces nor
    // repeats them.
    for (const auto& id : Between(text, " id=\"", '"')) gathered.names.insert('#' + id);
    for (const auto& name : References(text)) {
        // A name is recorded before its definition is searched, so two definitions that refer to
        // each other do not recurse for ever.
        if (!gathered.names.insert(name).second) continue;
        const auto found = _definitions.find(name);
        if (found != _definitions.end()) {
            (name.starts_with('#') ? gathered.elements : gathered.rules) += found->second;
            Gather(found->second, strict, gathered);
        } else if (strict) {
            throw std::runtime_error("nothing defines " + name);
        }
    }
}

std::string SvgLibrary::Complete(const std::string& svg, bool strict) const {
    Gathered gathered;
    Gather(svg, strict, gathered);
    const size_t rootEnd = svg.find('>', svg.find("<svg"));
    // A root that closes itself has no content to draw, so it stays as it is.
    if (rootEnd == std::string::npos || svg[rootEnd - 1] == '/') return svg;
    return svg.substr(0, rootEnd + 1) + "<style>" + gathered.rules + "</style><defs>" +
           gathered.elements + "</defs>" + svg.substr(rootEnd + 1);
}

}
