/*
 * Keeps a tree of rectangles consistent while hooks change it. Adopt links a subtree, marks layout
 * dirty and settles which nodes are active before any lifecycle hook runs. Geometry is computed
 * from the parent on demand and not cached, while layout hooks run only along paths marked dirty
 * up to the root. Destruction is merely requested here; the Stage carries it out.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/service.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace quorral::inline engine {
namespace {

// Breadth first, so a match closer to the root wins over a deeper one. The root itself is not
// compared.
Node* NearestDescendant(const Node& root, std::string_view name) {
    std::vector<const Node*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Node& parent = *queue[next];
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Node& child = parent.Child(i);
            if (child.Name() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    EndLifetime();
}

std::string Node::Path() const {
    const std::string above = _parent ? _parent->Path() : "";
    return above.empty() || _name.empty() ? above + _name : above + "/" + _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    InvalidateLayout();
    RefreshActivity();
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true)) Service<Stage>().Doom(*this);
}

void Node::RefreshActivity() {
    // The whole tree knows its state before the first hook looks at it.
    std::vector<Ref<Component>> changed;
    PropagateActivity(changed);
    // Held as Refs and tested again, since one component's hook may destroy another.
    for (const Ref<Component>& component : changed) {
        if (component) component->SyncLifecycle();
    }
}

// Stops at a node whose state stays the same, because nothing below it changes either. A node
// without a parent comes out inactive, so a tree built outside the scene stays quiet until Adopt.
void Node::PropagateActivity(std::vector<Ref<Component>>& changed) {
    const bool active = _activeSelf && _parent && _parent->_active;
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        changed.emplace_back(*component);
    }
    for (const auto& child : _children) child->PropagateActivity(changed);
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// Commits to the nearest match at each step: if the nearest "a" has no "b" under it, "a/b" gives
// null even when another "a" has one.
Node* Node::Find(std::string_view path) const {
    Node* found = nullptr;
    for (const std::string_view step : Split(path, '/')) {
        found = NearestDescendant(found ? *found : *this, step);
        if (!found) break;
    }
    return found;
}

bool Node::IsUnder(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    // Set before the two calls below: one follows it to mark the ancestors dirty, the other to
    // work out activity.
    adopted._parent = this;
    adopted._resized = true;
    adopted.InvalidateLayout();
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. The pointer is moved out first so that the erase drops an empty slot, not the
// node. Activity is left as it was, so a move between two active parents runs no lifecycle hooks.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    std::exchange(_parent, nullptr)->InvalidateLayout();
    return self;
}

void Node::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    if (&parent == this || parent.IsUnder(*this)) {
        throw std::logic_error("'" + Path() + "' cannot become its own descendant");
    }
    // Read before the move, while the old ancestors still determine it.
    const Vec2 world = WorldPosition();
    parent.Adopt(Detach());
    if (keepWorldPosition) SetWorldPosition(world);
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto first = _parent->_children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Of A B C D, moving A to index 2 rotates A B C into B C A, and moving D to index 1 rotates B
    // C D into D B C.
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
    _parent->InvalidateLayout();
}

void Node::BringToFront() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    InvalidateLayout();
    if (_active) added.SyncLifecycle();
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error("'" + Path() + "' has no " + TypeName(type));
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : _children) child->Visit(visitor);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    _resized = true;
    InvalidateLayout();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    _resized = true;
    InvalidateLayout();
}

// SizeIn solved for the delta: in a parent 1000 wide with anchors 0 and 1, a width of 900 gives
// -100.
void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The anchors' share cancels out, leaving the lower-left offset plus the pivot's part of the
    // delta: offsets 10 and -30 with pivot 0.5 give a delta of -40 and a position of -10.
    _position = min + _sizeDelta * _pivot;
}

Vec2 Node::SizeIn(const Rect& parentRect) const {
    return parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect Node::RectIn(const Rect& parentRect) const {
    const Vec2 size = SizeIn(parentRect);
    return {-size * _pivot, size - size * _pivot};
}

Transform Node::TransformIn(const Rect& parentRect) const {
    const Vec2 anchor = parentRect.At(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    return Transform::From(anchor + _position, _rotation, _scale);
}

Transform Node::WorldTransform() const {
    const Transform local = TransformIn(ParentRect());
    return _parent ? _parent->WorldTransform() * local : local;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// Goes all the way up because RunLayout turns back at a clean node and would not reach a dirty one
// below it.
void Node::InvalidateLayout() {
    for (Node* node = this; node; node = node->_parent) node->_layoutDirty = true;
}

void Node::RebuildLayout() {
    Visit([](Node& node) { node._layoutDirty = true; });
    RunLayout();
}

void Node::RunLayout() {
    if (!_layoutDirty) return;
    const auto runHooks = [this](void (Component::*hook)()) {
        // By index, since a hook may add components and so move the vector's storage.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (_components[i]->_enabled) RunHook(*_components[i], hook);
        }
    };
    runHooks(&Component::BeforeLayout);
    RunChildLayouts();
    runHooks(&Component::AfterLayout);
    // A node that took its content's size has thereby resized the children that stretch.
    if (_resized) RunChildLayouts();
    _layoutDirty = false;
}

void Node::RunChildLayouts() {
    const bool resized = std::exchange(_resized, false);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Node& child = *_children[i];
        // Only children whose anchors differ take size from the parent. They are marked even while
        // inactive, so that they are laid out once activated.
        if (resized && child._anchorMin != child._anchorMax) {
            child._resized = child._layoutDirty = true;
        }
        if (child._activeSelf) child.RunLayout();
    }
}

}
