// Template files as parsed XML, and the named styles and colours that all of them share.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace quorral::inline engine {

class TemplateSource {
public:
    /// Throws a TemplateError when the text is not well-formed.
    TemplateSource(std::string path, std::string text);

    /// Read once and kept; null when there is no such file.
    static const TemplateSource* Find(std::string_view path);
    static void Define(std::string_view path, std::string text);

    pugi::xml_node Root() const { return _document.document_element(); }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view reason) const;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view reason) const;

    std::string _path;
    std::string _text;
    pugi::xml_document _document;
};

/// The element of that style in Styles.xml; empty when there is none.
pugi::xml_node NamedStyle(std::string_view name);
/// The code of that colour in Styles.xml; empty when there is none.
std::string_view NamedColor(std::string_view name);

}
