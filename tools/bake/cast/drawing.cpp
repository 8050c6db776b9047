/*
 * Turns drawing markup into plain SVG text. Draw walks the elements; for each one DrawElement
 * works out the copies, DrawOnce handles nested pieces, figures and groups, and DrawShape settles
 * the paint and writes the shape. Shapes go to a body string, gradients and clip paths to a string
 * of definitions, and ToSvg joins the two. The palette is copied where a piece or shape changes
 * it, so the change reaches only what is drawn inside.
 */
#include "bake/cast/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "bake/cast/figure.h"

namespace quorral::bake::cast {
namespace {

using Attributes = std::map<std::string, std::string>;

// Reads and removes the attribute in one step, so that it does not end up in the SVG tag; an
// absent one gives nullopt.
std::optional<std::string> Take(Attributes& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

/// Adds the element's attributes, keeping those that are already there.
void Collect(Attributes& attributes, pugi::xml_node element, const Palette& palette) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        attributes.emplace(attribute.name(), Substitute(palette, attribute.value()));
    }
}

std::string Tag(std::string_view name, const Attributes& attributes, std::string_view end = "/>") {
    std::string text = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes) text += fmt::format(" {}=\"{}\"", key, value);
    return text.append(end);
}

/// Closes the right half of an outline (absolute M, L, Q and C) with its mirror image.
std::string Symmetric(std::string half) {
    std::replace(half.begin(), half.end(), ',', ' ');
    std::istringstream input(half);
    std::vector<std::pair<float, float>> points;
    std::string commands;
    for (char command; input >> command;) {
        // Points per command: 1 for M and L, 2 for Q, 3 for C. For any other letter find gives
        // npos, which plus one wraps to 0 and is refused below.
        const size_t count = std::string_view("LQC").find(command == 'M' ? 'L' : command) + 1;
        for (size_t i = 0; i < count; ++i) {
            auto& [x, y] = points.emplace_back();
            input >> x >> y;
        }
        if (count == 0 || !input) throw std::runtime_error("bad half outline: " + half);
        commands += command;
    }
    std::string path = half;
    // The way back uses the commands in reverse, with the points taken from the end and x negated.
    // M 0 0 Q 10 0 10 10 has the commands MQ; they become LQ, where L crosses to -10 10 and Q
    // returns over -10 0 to the start.
    std::reverse(commands.begin() + 1, commands.end());
    commands.front() = 'L';
    for (const char command : commands) {
        path += command;
        for (size_t i = 0; i <= std::string_view("LQC").find(command); ++i) {
            path += fmt::format("{} {} ", -points.back().first, points.back().second);
            points.pop_back();
        }
    }
    return path + "Z";
}

}

Box Box::Parse(std::string_view text) {
    const std::vector<float> edges = Numbers(text);
    if (edges.size() != 4) {
        throw std::runtime_error(fmt::format("\"{}\" is not \"left top right bottom\"", text));
    }
    // 10 20 50 80 becomes x 10, y 20, width 40 and height 60.
    return {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
}

Box Box::Joined(const Box& other) const {
    if (width == 0) return other;
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

void Drawing::Draw(pugi::xml_node parent, const Palette& palette) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) DrawElement(child, palette);
    }
}

void Drawing::BeginGroup(std::string_view transform) {
    _body += fmt::format("<g transform=\"{}\">", transform);
}

void Drawing::EndGroup() {
    _body += "</g>";
}

std::string Drawing::ToSvg(const Box& view, float width, float height) const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)"
        R"(<defs>{}</defs><g stroke-width="3.4" stroke-linejoin="round" stroke-linecap="round">)"
        "{}</g></svg>",
        width, height, view.x, view.y, view.width, view.height, _definitions, _body);
}

void Drawing::DrawElement(pugi::xml_node element, const Palette& palette) {
    Attributes attributes;
    Collect(attributes, element, palette);
    const bool bothSides = Take(attributes, "both").has_value();
    const std::vector<std::string> places = Split(Take(attributes, "at").value_or(""), ';');
    // Count, x step, y step and angle step; without the attribute the element is drawn once.
    const std::vector<float> repeat =
        Numbers(Take(attributes, "repeat").value_or(""), {1, 0, 0, 0});

    std::vector<std::string> transforms;
    for (const std::string& place : places) {
        // x, y, scale and rotation. A negative scale flips the copy left to right but not upside
        // down: -2 gives scale(-2 2).
        const std::vector<float> at = Numbers(place, {0, 0, 1, 0});
        transforms.push_back(fmt::format("translate({} {}) rotate({}) scale({} {})", at[0], at[1],
                                         at[3], at[2], std::abs(at[2])));
    }
    if (transforms.empty()) transforms.emplace_back();

    for (int side = 0; side < (bothSides ? 2 : 1); ++side) {
        for (float i = 0; i < repeat[0]; ++i) {
            for (std::string transform : transforms) {
                if (i > 0) {
                    // The step is applied outside the placement and the rotation inside it, so
                    // copies move along the parent's axes and turn about their own origin. With a
                    // repeat of 3 10 0 15, the copy at i = 2 gets translate(20 0) and rotate(30).
                    transform = fmt::format("translate({} {}) {} rotate({})", i * repeat[1],
                                            i * repeat[2], transform, i * repeat[3]);
                }
                // Put in front of everything else, so that the mirror also covers the placement
                // and the steps.
                if (side == 1) transform.insert(0, "scale(-1 1) ");
                if (!transform.empty()) BeginGroup(transform);
                DrawOnce(element, attributes, palette);
                if (!transform.empty()) EndGroup();
            }
        }
    }
}

void Drawing::DrawOnce(pugi::xml_node element, Attributes attributes, const Palette& palette) {
    const std::string_view tag = element.name();
    if (tag == "draw") {
        const pugi::xml_node piece = _library.Get("piece", Take(attributes, "piece").value_or(""));
        // The attributes that are left become palette entries for the piece and override the
        // caller's values of the same name.
        Palette inner = palette;
        for (const auto& [name, value] : attributes) inner[name] = value;
        Draw(piece, inner);
    } else if (tag == "figure") {
        const pugi::xml_node character = _library.Get("character", attributes["who"]);
        const Figure figure(_library, character,
                            LookOf(character, element.attribute("look").as_int()),
                            attributes["prop"]);
        figure.Draw(*this, figure.MakePose(attributes["pose"]), {""});
    } else if (tag == "g") {
        _body += Tag(tag, attributes, ">");
        Draw(element, palette);
        EndGroup();
    } else if (tag == "text") {
        _body += Tag(tag, attributes, ">") + Substitute(palette, element.child_value()) + "</text>";
    } else {
        DrawShape(element, std::move(attributes), palette);
    }
}

// The palette is a copy, so that the entry "this", set by ResolvePaint, is there for the children
// but not for the siblings that follow.
void Drawing::DrawShape(pugi::xml_node element, Attributes attributes, Palette palette) {
    pugi::xml_node shape;
    if (const auto name = Take(attributes, "shape")) {
        shape = _library.Get("shape", *name);
        Collect(attributes, shape, palette);
        attributes.erase("name");
    }
    if (const auto half = Take(attributes, "half")) attributes["d"] = Symmetric(*half);
    ResolvePaint(attributes, palette);

    const auto edge = Take(attributes, "edge");
    if (!edge && !element.first_child() && !shape.first_child()) {
        _body += Tag(element.name(), attributes);
        return;
    }

    // Children are clipped to the shape and lie between its fill and its outline.
    Attributes outline = attributes;
    // The stroke goes on last, in a separate outline. Drawn together with the fill, its inner half
    // could be covered by the children.
    attributes.erase("stroke");
    const std::string filled = Tag(element.name(), attributes);
    _body += filled + fmt::format("<g clip-path=\"{}\">", Define("clipPath", "", filled));
    Draw(element, palette);
    Draw(shape, palette);
    EndGroup();
    outline["fill"] = "none";
    if (edge) outline["d"] = *edge;
    if (outline.contains("stroke")) _body += Tag(element.name(), outline);
}

// The order matters: fade and soft replace the fill that lit or flat has set, and pen replaces the
// stroke. A stroke given in the markup survives lit and flat, and a fill that is already there
// survives pen.
void Drawing::ResolvePaint(Attributes& attributes, Palette& palette) {
    const auto lit = Take(attributes, "lit");
    if (const auto name = lit ? lit : Take(attributes, "flat")) {
        palette["this"] = Lookup(palette, *name);
        const std::string& colour = palette["this"];
        attributes.emplace("stroke", Lookup(palette, "this.line"));
        attributes["fill"] = lit ? Gradient({Lookup(palette, "this.light"), colour, colour,
                                             Lookup(palette, "this.shade")},
                                            false)
                                 : colour;
    }
    if (const auto colours = Take(attributes, "fade")) {
        attributes["fill"] = Gradient(Split(*colours), false);
    }
    if (const auto colour = Take(attributes, "soft")) {
        // Fades to the same colour with alpha 00: #ffcc00 runs to #ffcc0000. Cutting at seven
        // characters drops an alpha that the colour already has.
        attributes["fill"] = Gradient({*colour, colour->substr(0, 7) + "00"}, true);
    }
    if (const auto pen = Take(attributes, "pen")) {
        const std::vector<std::string> words = Split(*pen);
        attributes.emplace("fill", "none");
        attributes["stroke"] = words.at(0);
        if (words.size() > 1) attributes["stroke-width"] = words[1];
    }
}

std::string Drawing::Gradient(const std::vector<std::string>& colours, bool radial) {
    std::string stops;
    for (size_t i = 0; i < colours.size(); ++i) {
        // Spreads the stops evenly. The four colours of lit land at 0, 0.333, 0.667 and 1, which
        // leaves the plain colour across the middle third.
        const double offset = static_cast<double>(i) / static_cast<double>(colours.size() - 1);
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", offset, colours[i]);
    }
    return radial ? Define("radialGradient", "", stops)
                  : Define("linearGradient", R"(x2="0" y2="1")", stops);
}

std::string Drawing::Define(std::string_view tag, std::string_view attributes,
                            std::string_view content) {
    // Equal content shares one definition, and the number is the count before the insertion: d0,
    // d1 and so on. The attributes are not part of the key, so a tag has to come with the same
    // attributes each time.
    const auto [entry, added] = _definitionIds.emplace(fmt::format("{}{}", tag, content),
                                                       fmt::format("d{}", _definitionIds.size()));
    if (added) {
        _definitions +=
            fmt::format("<{0} id=\"{1}\" {2}>{3}</{0}>", tag, entry->second, attributes, content);
    }
    return fmt::format("url(#{})", entry->second);
}

}
