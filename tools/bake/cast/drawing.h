// Turns the cast's shorthand for SVG (see docs/cast.md) into one plain SVG document.
#pragma once

#include <map>
#include <string>

#include "bake/cast/library.h"

namespace quorral::bake::cast {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    static Box Parse(std::string_view text);
    Box Joined(const Box& other) const;
};

class Drawing {
public:
    explicit Drawing(const Library& library) : _library(library) {}

    /// Draws the children of an element.
    void Draw(pugi::xml_node parent, const Palette& palette);
    void BeginGroup(std::string_view transform);
    void EndGroup();

    /// The document that shows the view at the given size.
    std::string ToSvg(const Box& view, float width, float height) const;

private:
    using Attributes = std::map<std::string, std::string>;

    void DrawElement(pugi::xml_node element, const Palette& palette);
    void DrawOnce(pugi::xml_node element, Attributes attributes, const Palette& palette);
    void DrawShape(pugi::xml_node element, Attributes attributes, Palette palette);
    void ResolvePaint(Attributes& attributes, Palette& palette);
    std::string Gradient(const std::vector<std::string>& colours, bool radial);
    std::string Define(std::string_view tag, std::string_view attributes, std::string_view content);

    const Library& _library;
    std::map<std::string, std::string> _definitionIds;
    std::string _definitions;
    std::string _body;
};

}
