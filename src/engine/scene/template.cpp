/*
 * Turns template elements into trees of nodes, and copies live trees. Building first creates all
 * nodes and components, noting in _pending which elements set up each component, then writes the
 * fields and last calls OnBuilt, so a field can refer to a node that comes later in the XML.
 * Copying takes the same three steps, with a map from originals to copies in place of the
 * elements. Both create components through one registry, so a component type must be registered
 * before either meets it. The finished tree has no parent until Instantiate or CopyNode lets one
 * adopt it.
 */
#include "engine/scene/template.h"

#include <deque>
#include <map>
#include <set>
#include <typeindex>

#include "engine/scene/template_element.h"

namespace quorral::inline engine {
namespace {

using Attributes = TemplateElement::Attributes;

constexpr int MaxUseDepth = 32;

// Templates look a factory up by element name. Copies have only a live component to go by and look
// it up by its dynamic type.
struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> byName;
    std::map<std::type_index, ComponentFactory> byType;
};

Registry& GetRegistry() {
    // Created on the first call, so components can be registered even while other files' globals
    // are being initialised.
    static Registry registry;
    return registry;
}

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseField(value, text);
    return value;
}

// Accepts a stretch name, four numbers or a single point. The four numbers are min x, min y, max x
// and max y: "0 0.5 1 0.5" equals "stretch-x", full width at half height. A point sets both
// corners alike, so the node stretches along neither axis.
Rect ParseAnchors(std::string_view text) {
    static constexpr std::pair<std::string_view, Rect> Stretches[] = {
        {"stretch", {{0, 0}, {1, 1}}},         {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-y", {{0.5f, 0}, {0.5f, 1}}}, {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    for (const auto& [name, anchors] : Stretches) {
        if (name == text) return anchors;
    }
    if (Split(text, ' ').size() == 4) {
        const std::vector<float> numbers = ParseNumbers(text);
        return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
    const auto point = Parsed<Vec2>(text);
    return {point, point};
}

/// Margins place a node only along the axes on which it stretches.
void ApplyMargin(Node& node, const Insets& margin) {
    const Vec2 oldSize = node.SizeDelta();
    const Vec2 oldPosition = node.Position();
    // This writes both axes. A margin of 10 on each side gives the offsets (10, 10) and (-10,
    // -10), which only make sense where the anchors lie apart, so the old values are kept above
    // for the other axes.
    node.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    Vec2 size = node.SizeDelta();
    Vec2 position = node.Position();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Under "stretch-x" the x anchors are 0 and 1, so x keeps the margin's result. Both y
        // anchors are 0.5, so y gets its old size and position back.
        if (Along(node.AnchorMin(), axis) != Along(node.AnchorMax(), axis)) continue;
        Along(size, axis) = Along(oldSize, axis);
        Along(position, axis) = Along(oldPosition, axis);
    }
    node.SetSizeDelta(size);
    node.SetPosition(position);
}

void SetNodeAttribute(Node& node, std::string_view name, const std::string& value) {
    if (name == "name") return node.SetName(value);
    if (name == "pos") return node.SetPosition(Parsed<Vec2>(value));
    if (name == "size") return node.SetSizeDelta(Parsed<Vec2>(value));
    if (name == "pivot") return node.SetPivot(Parsed<Vec2>(value));
    if (name == "scale") return node.SetScale(Parsed<Vec2>(value));
    if (name == "rotation") return node.SetRotation(Parsed<float>(value));
    if (name == "margin") return ApplyMargin(node, Parsed<Insets>(value));
    if (name == "active") return node.SetActive(Parsed<bool>(value));
    if (name == "layer") return node.SetLayer(Parsed<int>(value));
    if (name != "anchor") throw std::invalid_argument("unknown attribute");
    const Rect anchors = ParseAnchors(value);
    node.SetAnchors(anchors.min, anchors.max);
}

// Attributes are applied in order, so of two with the same name the later wins. GetAttributes puts
// a style's values first, which lets the element's own override them; the partition must therefore
// be stable. The list is taken by value because it is reordered.
void SetNodeAttributes(Node& node, const TemplateElement& element, Attributes attributes) {
    // A margin depends on the anchors and the pivot, wherever it is written.
    std::ranges::stable_partition(attributes, [](const auto& it) { return it.name != "margin"; });
    for (const auto& [name, value] : attributes) {
        element.Try(name, [&] { SetNodeAttribute(node, name, value); });
    }
}

// The answer points into `entries` and is valid only as long as that vector. Callers that pass the
// fields of a temporary may test it for null but not keep it.
template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

// Anything that is not a Node is taken to be a Component without a check, so no other kind of
// Object may be passed. The entries refer to the live object, and writing through them changes it.
Fields FieldsOf(Object& object) {
    Fields fields;
    if (auto* node = dynamic_cast<Node*>(&object)) {
        fields.Operation("Activate", [node] { node->SetActive(true); })
            .Operation("Deactivate", [node] { node->SetActive(false); });
    } else {
        static_cast<Component&>(object).Describe(fields);
    }
    return fields;
}

/// The nearest thing at or above `node` that has the operation, of the named type if one is given.
Object& FindOperator(Node& node, std::string_view type, std::string_view operation, bool upwards) {
    // Components are asked in their order on the node, and the node itself last, so a component
    // with its own "Activate" takes precedence over the node's.
    for (const auto& owned : node.Components()) {
        Component& component = *owned;
        if (!type.empty() && TypeName(typeid(component)) != type) continue;
        if (Named(FieldsOf(component).operations, operation)) return component;
    }
    if (Named(FieldsOf(node).operations, operation)) return node;
    // During Build the root's parent is the surroundings, so this climb can leave the new tree.
    if (upwards && node.Parent()) return FindOperator(*node.Parent(), type, operation, true);
    throw std::invalid_argument(fmt::format("nothing has the operation '{}'", operation));
}

/// Takes what stands before the separator off the text; empty without a separator.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return {};
    // With ':' the text "bar:Kit.Show" answers "bar" and becomes "Kit.Show". Without a separator
    // the text stays whole, which is how the optional parts of a binding are told apart.
    return std::exchange(text, text.substr(at + 1)).substr(0, at);
}

}

/// Builds a tree in three passes: the nodes and components, their fields, and their OnBuilt.
class TreeBuilder {
public:
    std::unique_ptr<Node> Build(const TemplateSource& source, Node* surroundings);
    static std::unique_ptr<Node> Copy(Node& original);

private:
    /// A component and the elements that set it up: a Use may add to its template's.
    struct Pending {
        Component* component;
        std::vector<TemplateElement> elements;
    };

    /// These answer where a Use puts its own child nodes.
    Node* Fill(Node& node, const TemplateElement& element);
    Node* FillFromUse(Node& node, const TemplateElement& use);
    Node* FillContent(Node& node, const TemplateElement& element, Node& childrenParent);
    void Edit(Node& root, const TemplateElement& edit);
    void AddComponent(Node& node, const TemplateElement& element, std::size_t inheritedCount);

    static void SetFields(Component& component, const Fields& fields,
                          const std::vector<TemplateElement>& elements);
    static void AddBinding(Component& component, std::string_view signal, std::string_view text);
    static void Connect(Component& component, const Component::Binding& binding);
    static std::unique_ptr<Node> CopyShape(Node& original, detail::CopyMap& copies);
    static void FinishBuilding(Node& root);

    std::deque<Pending> _pending;
    int _useDepth = 0;
};

std::unique_ptr<Node> TreeBuilder::Build(const TemplateSource& source, Node* surroundings) {
    auto root = std::make_unique<Node>();
    // The outermost template gets no arguments, so its parameters keep their declared defaults.
    Attributes noArguments;
    Fill(*root, TemplateElement::Open(source, noArguments));

    // The tree can look outwards without being anybody's child yet.
    root->_parent = surroundings;
    for (const auto& [component, elements] : _pending) {
        SetFields(*component, FieldsOf(*component), elements);
    }
    // OnBuilt runs while the surroundings are still linked, so it can look outwards as the fields
    // did. Only afterwards is the link cut, and the caller gets a tree without a parent.
    FinishBuilding(*root);
    root->_parent = nullptr;
    return root;
}

Node* TreeBuilder::Fill(Node& node, const TemplateElement& element) {
    if (element.Name() == "Use") return FillFromUse(node, element);
    if (element.Name() != "Node") element.Fail("expected a Node or a Use");
    SetNodeAttributes(node, element, element.GetAttributes());
    return FillContent(node, element, node);
}

// The template is filled into the very node that stands for the Use, so a Use adds no level to the
// tree. Next come the attributes left on the Use, which override those of the template's root, and
// then its content. Its child nodes go into the template's slot, or under the root when there is
// none.
Node* TreeBuilder::FillFromUse(Node& node, const TemplateElement& use) {
    // Nested uses count up together, so a template that contains itself fails at the 33rd level
    // instead of recursing without end.
    if (++_useDepth > MaxUseDepth) use.Fail("the template uses itself");
    const std::string path = use.Value("template");
    const TemplateSource* source = TemplateSource::Find(path);
    if (!source) use.Fail(fmt::format("there is no template '{}'", path));

    Attributes attributes = use.GetAttributes();
    std::erase_if(attributes, [](const auto& it) { return it.name == "template"; });
    Node* slot = nullptr;
    // Open removes the arguments that the template declares as parameters. If it declares "width",
    // a Use with width and pos passes width in and leaves pos for the node below.
    use.Try(path, [&] { slot = Fill(node, TemplateElement::Open(*source, attributes)); });
    --_useDepth;

    SetNodeAttributes(node, use, attributes);
    return FillContent(node, use, slot ? *slot : node);
}

Node* TreeBuilder::FillContent(Node& node, const TemplateElement& element, Node& childrenParent) {
    // Counted before any child is read. A component that the node already had from a template is
    // extended, while the same component written twice within this element becomes two.
    const std::size_t inheritedCount = node.Components().size();
    Node* slot = nullptr;
    for (const TemplateElement& child : element.Children()) {
        if (child.Name() == "Node" || child.Name() == "Use") {
            // The slot of a nested element is passed outwards, so an outer Use can fill a slot
            // deep in the tree. With several slots the last one wins.
            if (Node* inner = Fill(childrenParent.AddChild(), child)) slot = inner;
        } else if (child.Name() == "Slot") {
            slot = &childrenParent;
        } else if (child.Name() == "Edit") {
            // An Edit finds only nodes that exist by now, so it must stand after any sibling that
            // creates its target. What a Use brings in is already there.
            Edit(node, child);
        } else {
            AddComponent(node, child, inheritedCount);
        }
    }
    return slot;
}

// Treats a node inside the tree as a Use treats its root: attributes are applied over the present
// ones, and components add to those already there. The path is resolved from the node that holds
// the Edit.
void TreeBuilder::Edit(Node& root, const TemplateElement& edit) {
    const std::string path = edit.Value("node");
    Node* node = root.Find(path);
    if (!node) edit.Fail(fmt::format("there is no node '{}'", path));
    Attributes attributes = edit.GetAttributes();
    std::erase_if(attributes, [](const auto& it) { return it.name == "node"; });
    SetNodeAttributes(*node, edit, attributes);
    FillContent(*node, edit, *node);
}

void TreeBuilder::AddComponent(Node& node, const TemplateElement& element,
                               std::size_t inheritedCount) {
    const auto factory = GetRegistry().byName.find(element.Name());
    if (factory == GetRegistry().byName.end()) {
        element.Fail(fmt::format("unknown component '{}'", element.Name()));
    }
    for (std::size_t i = 0; i < inheritedCount; ++i) {
        // Relies on each inherited component having an entry in _pending, which the last line of
        // this method makes when it creates one.
        Pending& inherited =
            *std::ranges::find(_pending, node.Components()[i].get(), &Pending::component);
        if (inherited.elements.front().Name() != element.Name()) continue;
        // Goes behind the template's own elements. SetFields applies them in order, so the values
        // of the Use or Edit override the template's.
        inherited.elements.push_back(element);
        return;
    }
    _pending.push_back({&node.AddComponent(factory->second()), {element}});
}

// Applies the elements in order to one set of fields, and calls itself for records nested in them.
// Required fields are checked last, over all elements together, so a template may leave one open
// for its Use to give.
void TreeBuilder::SetFields(Component& component, const Fields& fields,
                            const std::vector<TemplateElement>& elements) {
    std::set<std::string_view> written;
    for (const TemplateElement& element : elements) {
        for (const auto& [name, value] : element.GetAttributes()) {
            written.insert(name);
            element.Try(name, [&] {
                // A declared field comes before a signal, and both before the built-in "enabled",
                // so a component's own field of that name takes precedence.
                if (const auto* field = Named(fields.values, name); field && field->parse) {
                    field->parse(field->value, value, component.GetNode());
                } else if (Named(fields.signals, name)) {
                    // Commas are split before parentheses are looked at: "Show(1),Hide" makes two
                    // bindings, and an argument cannot contain a comma.
                    for (const auto text : Split(value, ',')) AddBinding(component, name, text);
                } else if (name == "enabled") {
                    ParseField(component._enabled, value);
                } else {
                    throw std::invalid_argument(
                        fmt::format("{} has no such field", element.Name()));
                }
            });
        }
        for (const TemplateElement& child : element.Children()) {
            const auto* field = Named(fields.values, child.Name());
            if (!field || !field->openRecord) {
                child.Fail(fmt::format("{} has no record '{}'", element.Name(), child.Name()));
            }
            Fields recordFields;
            field->openRecord(field->value, recordFields);
            // The record is checked by itself. When a Use writes a record that the template has
            // written too, its element must give the required fields again.
            SetFields(component, recordFields, {child});
        }
    }
    for (const Fields::Field& field : fields.values) {
        // GetAttributes leaves out empty values, so a required field written as "" also counts as
        // not given.
        if (!field.required || written.contains(field.name)) continue;
        elements.back().Fail(fmt::format("{} needs '{}'", elements.back().Name(), field.name));
    }
}

/// The text is [node:][Component.]Operation[(argument)].
void TreeBuilder::AddBinding(Component& component, std::string_view signal, std::string_view text) {
    std::string_view argument;
    // The argument comes off first, so it may hold ':' or '.'. "bar:Kit.Show(3)" gives the
    // argument "3" and leaves "bar:Kit.Show", which then splits into the path "bar", the type
    // "Kit" and the operation "Show".
    if (text.ends_with(')')) {
        argument = text.substr(0, text.size() - 1);
        text = TakeUpTo(argument, '(');
    }
    const std::string_view path = TakeUpTo(text, ':');
    const std::string_view type = TakeUpTo(text, '.');

    Ref<Node> start = component.GetNode();
    // A path fixes the node, and the search stays on it. Without one it starts at the component's
    // own node and goes up through the parents.
    if (!path.empty()) detail::FieldTraits<Ref<Node>>::Parse(start, path, component.GetNode());
    Connect(component, {std::string(signal), FindOperator(*start, type, text, path.empty()),
                        std::string(text), std::string(argument)});
}

// The target must have the operation, as its lookup is not checked here: AddBinding has just found
// it, and Copy passes bindings that were connected before.
void TreeBuilder::Connect(Component& component, const Component::Binding& binding) {
    const Fields source = FieldsOf(component);
    const Fields target = FieldsOf(*binding.target);
    // Looks only at the component's own signals. SetFields may have found the name in a record,
    // and a name known only there is refused below.
    const auto* signal = Named(source.signals, binding.signal);
    if (!signal) throw std::invalid_argument("only a component's own events can be bound");
    signal->event->Listen(binding.target.Get(),
                          Named(target.operations, binding.operation)->bind(binding.argument));
    // Kept so that Copy can make the same connection again, since it works from this list.
    component._bindings.push_back(binding);
}

// All copies must exist before any field is copied, because a reference may lead to a node or
// component anywhere in the tree.
std::unique_ptr<Node> TreeBuilder::Copy(Node& original) {
    detail::CopyMap copies;
    std::unique_ptr<Node> root = CopyShape(original, copies);
    for (Component* component : original.GetAllInChildren<Component>()) {
        auto& copy = static_cast<Component&>(*copies.at(component));
        copy._enabled = component->_enabled;
        detail::CopyFields(FieldsOf(*component), FieldsOf(copy), copies);
        // Taken by value, so pointing the binding at the copy leaves the original's alone.
        for (Component::Binding binding : component->_bindings) {
            const auto target = copies.find(binding.target.Get());
            // A target within the tree is replaced by its copy. One outside is shared with the
            // original, and one that is gone drops the binding.
            if (target != copies.end()) binding.target = target->second;
            if (binding.target) Connect(copy, binding);
        }
    }
    FinishBuilding(*root);
    return root;
}

std::unique_ptr<Node> TreeBuilder::CopyShape(Node& original, detail::CopyMap& copies) {
    auto copy = std::make_unique<Node>(original.Name());
    copies[&original] = copy.get();
    copy->SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy->SetPivot(original.Pivot());
    copy->SetPosition(original.Position());
    copy->SetSizeDelta(original.SizeDelta());
    copy->SetScale(original.Scale());
    copy->SetRotation(original.Rotation());
    copy->SetLayer(original.Layer());
    // Copies the node's own flag, not whether its parents let it be active, since the copy may get
    // another parent.
    copy->SetActive(original.IsActiveSelf());

    for (const auto& owned : original.Components()) {
        const Component& component = *owned;
        const auto factory = GetRegistry().byType.find(typeid(component));
        // Without a factory the type cannot be created, so one unregistered component makes the
        // copy of the whole tree fail.
        if (factory == GetRegistry().byType.end()) {
            throw std::logic_error(TypeName(typeid(component)) + " is not registered");
        }
        copies[&component] = &copy->AddComponent(factory->second());
    }
    for (Node* child : original.Children()) copy->Adopt(CopyShape(*child, copies));
    return copy;
}

void TreeBuilder::FinishBuilding(Node& root) {
    for (Component* component : root.GetAllInChildren<Component>()) component->OnBuilt();
}

Template Template::Find(std::string_view path) {
    return TemplateSource::Find(path) ? Template(path) : Template();
}

Template Template::Define(std::string_view path, std::string xml) {
    TemplateSource::Define(path, std::move(xml));
    return Template(path);
}

std::unique_ptr<Node> Template::Build(Node* surroundings) const {
    // A Template holds only a path, looked up again for each build, so one redefined in the
    // meantime builds its new content.
    const TemplateSource* source = *this ? TemplateSource::Find(_path) : nullptr;
    if (!source) throw TemplateError("Cannot build an empty template");
    return TreeBuilder().Build(*source, surroundings);
}

void ParseField(Template& value, std::string_view text) {
    // Assigned before the check, so a failed parse leaves the field empty rather than at its
    // former value.
    value = Template::Find(text);
    if (!value) throw TemplateError(fmt::format("there is no template '{}'", text));
}

Node& Instantiate(const Template& source, Node& parent) {
    // The parent serves twice: first as the surroundings for references that lead out of the tree,
    // then as the one that adopts it.
    return parent.Adopt(source.Build(&parent));
}

Node& Instantiate(std::string_view path, Node& parent) {
    return Instantiate(Parsed<Template>(path), parent);
}

Node& CopyNode(Node& original, Node& parent) {
    return parent.Adopt(TreeBuilder::Copy(original));
}

void RegisterComponent(std::string name, const std::type_info& type, ComponentFactory factory) {
    // emplace leaves an existing entry alone, so registering the same factory again is harmless. A
    // different factory under a taken name throws before byType is changed.
    const auto [entry, added] = GetRegistry().byName.emplace(name, factory);
    if (entry->second != factory) throw std::logic_error("Two components are named " + name);
    GetRegistry().byType[type] = factory;
}

}
