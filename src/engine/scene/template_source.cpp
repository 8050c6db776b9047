/*
 * Keeps parsed templates in one shared cache, which Find fills from the assets on demand and
 * Define fills or overwrites with given text. Nodes and views handed out point into a cached
 * document, so they last until its path is defined again. Parse errors and later complaints about
 * an element both end in FailAt, which turns an offset into a line.
 */
#include "engine/scene/template_source.h"

#include <algorithm>
#include <map>

#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/scene/template.h"

namespace quorral::inline engine {
namespace {

struct SourceCache {
    std::map<std::string, std::unique_ptr<TemplateSource>, std::less<>> byPath;
};

std::string FileOf(std::string_view path) {
    return fmt::format("templates/{}.xml", path);
}

pugi::xml_node StylesEntry(const char* kind, std::string_view name) {
    const TemplateSource* styles = TemplateSource::Find("Styles");
    if (!styles) return {};
    return styles->Root().find_child_by_attribute(kind, "name", std::string(name).c_str());
}

}

TemplateSource::TemplateSource(std::string path, std::string text)
    : _path(std::move(path)), _text(std::move(text)) {
    // The parser works on a copy of its own, so _text stays unaltered for FailAt to count lines
    // in.
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) FailAt(result.offset, result.description());
}

const TemplateSource* TemplateSource::Find(std::string_view path) {
    auto& cache = Service<SourceCache>().byPath;
    if (!cache.contains(path)) {
        std::optional<std::string> text = GetHost().assets.Read(FileOf(path));
        // A missing file is not remembered, so the next call asks the assets again.
        if (!text) return nullptr;
        Define(path, std::move(*text));
    }
    return cache.find(path)->second.get();
}

void TemplateSource::Define(std::string_view path, std::string text) {
    auto source = std::make_unique<TemplateSource>(std::string(path), std::move(text));
    Service<SourceCache>().byPath.insert_or_assign(std::string(path), std::move(source));
}

void TemplateSource::Fail(pugi::xml_node element, std::string_view reason) const {
    FailAt(element.offset_debug(), reason);
}

void TemplateSource::FailAt(std::ptrdiff_t offset, std::string_view reason) const {
    const auto before = std::string_view(_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    const auto line = std::ranges::count(before, '\n') + 1;
    throw TemplateError(fmt::format("{}:{}: {}", FileOf(_path), line, reason));
}

pugi::xml_node NamedStyle(std::string_view name) {
    return StylesEntry("Style", name);
}

std::string_view NamedColor(std::string_view name) {
    return StylesEntry("Color", name).attribute("value").value();
}

}
