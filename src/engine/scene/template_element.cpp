/*
 * Presents template XML as elements whose parameters are already filled in. Open matches a
 * caller's arguments with the parameters a template declares and answers the single node inside.
 * Elements hand their parameter set on to their children, and Expand replaces the $names whenever
 * a value is read. Children leaves out elements whose conditions fail and puts the rounds of a
 * Repeat in its place, so callers meet neither.
 */
#include "engine/scene/template_element.h"

#include <cctype>

namespace quorral::inline engine {
namespace {

// Any other text holds, so "0" counts as true.
bool IsTrue(std::string_view condition) {
    return !condition.empty() && condition != "false";
}

}

TemplateElement TemplateElement::Open(const TemplateSource& source, Attributes& arguments) {
    const auto parameters = std::make_shared<Parameters>();
    const TemplateElement root(source, source.Root(), parameters);
    if (root.Name() != "Template") return root;

    for (const pugi::xml_attribute declared : root._xml.attributes()) {
        (*parameters)[declared.name()] = declared.value();
    }
    // Only declared names are taken, replacing their defaults. They are erased from the caller's
    // list, and what remains there is meant for the node.
    std::erase_if(arguments, [&](const Attribute& argument) {
        const auto parameter = parameters->find(argument.name);
        if (parameter != parameters->end()) parameter->second = argument.value;
        return parameter != parameters->end();
    });
    // Must follow the arguments: root shares the parameter map, and conditions and repeats among
    // its children are evaluated here.
    const std::vector<TemplateElement> content = root.Children();
    if (content.size() != 1) root.Fail("a template holds exactly one node");
    return content.front();
}

TemplateElement::Attributes TemplateElement::GetAttributes() const {
    Attributes attributes;
    // A Use hands "style" on like any other argument.
    const bool styled = Name() != "Use";
    if (styled) AppendStyle(Value("style"), attributes);
    for (const pugi::xml_attribute attribute : _xml.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "if" || name == "unless" || (styled && name == "style")) continue;
        std::string value = Expand(attribute.value());
        // An empty value counts as not written, so size="$size" with an empty parameter leaves the
        // size alone.
        if (!value.empty()) attributes.push_back({name, std::move(value)});
    }
    return attributes;
}

void TemplateElement::AppendStyle(std::string_view name, Attributes& attributes) const {
    if (name.empty()) return;
    const pugi::xml_node style = NamedStyle(name);
    if (!style) Fail(fmt::format("unknown style '{}'", name));
    // The base style goes first, so that the values of the style built on it come later and win.
    AppendStyle(style.attribute("style").value(), attributes);
    for (const pugi::xml_attribute attribute : style.attributes()) {
        const std::string_view field = attribute.name();
        if (field != "name" && field != "style") attributes.push_back({field, attribute.value()});
    }
}

std::string TemplateElement::Value(const char* attribute) const {
    return Expand(_xml.attribute(attribute).value());
}

std::vector<TemplateElement> TemplateElement::Children() const {
    std::vector<TemplateElement> elements;
    for (const pugi::xml_node xml : _xml.children()) {
        if (xml.type() != pugi::node_element) Fail("text belongs in an attribute");
        TemplateElement child(*_source, xml, _parameters);
        if (!child.IsWanted()) continue;
        if (child.Name() == "Repeat") {
            child.Unroll(elements);
        } else {
            elements.push_back(std::move(child));
        }
    }
    return elements;
}

bool TemplateElement::IsWanted() const {
    // A missing "if" keeps the element, but one that expands to nothing drops it, hence the
    // separate test for the attribute.
    return (!_xml.attribute("if") || IsTrue(Value("if"))) && !IsTrue(Value("unless"));
}

void TemplateElement::Unroll(std::vector<TemplateElement>& elements) const {
    const std::string list = Value("in");
    std::vector<std::string> values;
    for (const std::string_view value : Split(list, ',')) values.emplace_back(value);
    if (list.empty()) {
        int count = 0;
        int first = 0;
        Try("count", [&] { ParseField(count, Value("count")); });
        if (_xml.attribute("from")) Try("from", [&] { ParseField(first, Value("from")); });
        // A count of 3 from 2 gives "2", "3" and "4". A count of zero or less gives no rounds.
        for (int i = 0; i < count; ++i) values.push_back(std::to_string(first + i));
    }
    for (const std::string& value : values) {
        // Each round has its own copy, so the loop's name does not leak out, while a Repeat inside
        // still sees the outer names.
        const auto parameters = std::make_shared<Parameters>(*_parameters);
        (*parameters)[_xml.attribute("as").as_string("i")] = value;
        const auto round = TemplateElement(*_source, _xml, parameters).Children();
        elements.insert(elements.end(), round.begin(), round.end());
    }
}

std::string TemplateElement::Expand(std::string_view text) const {
    std::string expanded;
    // With i = 2, "Bar${i}x" becomes "Bar2x", while "$ix" would ask for a parameter "ix". Names
    // end at the first character that is no letter or digit. Inserted values are not searched for
    // further signs.
    for (std::size_t sign; (sign = text.find('$')) != text.npos;) {
        expanded += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const bool braced = text.starts_with('{');
        text.remove_prefix(braced);
        const auto end = std::ranges::find_if_not(
            text, [](unsigned char letter) { return std::isalnum(letter); });
        const std::string_view name(text.begin(), end);
        text.remove_prefix(name.size());
        if (braced && text.starts_with('}')) text.remove_prefix(1);

        const auto parameter = _parameters->find(name);
        if (parameter == _parameters->end()) Fail(fmt::format("unknown parameter '{}'", name));
        expanded += parameter->second;
    }
    return expanded += text;
}

}
