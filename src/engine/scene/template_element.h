// An element of a template as one use of that template sees it: with its parameters filled in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/scene/template_source.h"

namespace quorral::inline engine {

class TemplateElement {
public:
    struct Attribute {
        std::string_view name;
        std::string value;
    };
    using Attributes = std::vector<Attribute>;

    /// The root node's element. Takes the arguments that are the template's parameters out of the
    /// list.
    static TemplateElement Open(const TemplateSource& source, Attributes& arguments);

    std::string_view Name() const { return _xml.name(); }
    /// Those of its style first. An attribute that comes out empty counts as not written.
    Attributes GetAttributes() const;
    /// Empty when not written.
    std::string Value(const char* attribute) const;
    /// With repeats unrolled, and without the elements whose condition fails.
    std::vector<TemplateElement> Children() const;

    [[noreturn]] void Fail(std::string_view reason) const { _source->Fail(_xml, reason); }

    /// Runs a step of building this element, and gives a failure its file and line.
    template <class Step>
    void Try(std::string_view subject, Step&& step) const {
        try {
            step();
        } catch (const std::exception& error) {
            Fail(fmt::format("{}: {}", subject, error.what()));
        }
    }

private:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    TemplateElement(const TemplateSource& source, pugi::xml_node xml,
                    std::shared_ptr<const Parameters> parameters)
        : _source(&source), _xml(xml), _parameters(std::move(parameters)) {}

    std::string Expand(std::string_view text) const;
    bool IsWanted() const;
    void AppendStyle(std::string_view name, Attributes& attributes) const;
    void Unroll(std::vector<TemplateElement>& elements) const;

    const TemplateSource* _source;
    pugi::xml_node _xml;
    std::shared_ptr<const Parameters> _parameters;
};

}
