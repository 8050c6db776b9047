// Templates: trees of nodes described in XML under assets/templates, and copies of live nodes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quorral::inline engine {

/// Names the file, the line and the reason.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A template by its resource path, such as "Kit/Bar". As a field it is required.
class Template {
public:
    static constexpr bool IsRequiredField = true;

    Template() = default;
    /// Empty when there is no such template.
    static Template Find(std::string_view path);
    /// Adds or replaces a template without a file.
    static Template Define(std::string_view path, std::string xml);

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }

    /// Builds the tree outside any scene: no hook runs until a node adopts it. References that
    /// the tree cannot satisfy are looked up from `surroundings`.
    std::unique_ptr<Node> Build(Node* surroundings = nullptr) const;

private:
    explicit Template(std::string_view path) : _path(path) {}

    std::string _path;
};

void ParseField(Template& value, std::string_view text);

/// Builds the template as the last child of `parent` and runs its hooks.
Node& Instantiate(const Template& source, Node& parent);
Node& Instantiate(std::string_view path, Node& parent);

/// The same, answering the root's component of that type.
template <class T, class Source>
T& Instantiate(const Source& source, Node& parent) {
    return Instantiate(source, parent).template Require<T>();
}

/// Copies a tree with the present values of its fields. References and bindings within the tree
/// lead into the copy.
Node& CopyNode(Node& original, Node& parent);

template <class T>
T& CopyNode(T& original, Node& parent) {
    return CopyNode(original.GetNode(), parent).template Require<T>();
}

using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterComponent(std::string name, const std::type_info& type, ComponentFactory factory);

/// Makes a component usable in templates under a name of its own, for when two features have
/// classes of the same name.
template <class T>
void RegisterComponent(std::string name) {
    RegisterComponent(std::move(name), typeid(T),
                      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

/// Makes components usable in templates under their class names.
template <class... Ts>
void RegisterComponents() {
    (RegisterComponent<Ts>(TypeName(typeid(Ts))), ...);
}

}
