// A node of the scene tree: a rectangle placed in its parent, with children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace quorral::inline engine {

class Component;

/// The anchors are two points of the parent's rectangle, in fractions of it. `Position` is the
/// pivot's offset from them, and `SizeDelta` what the node's size adds to their distance.
class Node final : public Object {
public:
    explicit Node(std::string name = {});
    Node(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names of this node's named ancestors and its own, joined by slashes.
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it is in a scene, and it and all its ancestors are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Removes the node at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }

    Node* Parent() const { return _parent; }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Node*> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// The nearest descendant of that name; each step of "a/b" may skip levels.
    Node* Find(std::string_view path) const;
    bool IsUnder(const Node& ancestor) const;
    Node& AddChild(std::string name = {});
    /// Takes in a tree that was built outside the scene, and runs its hooks.
    Node& Adopt(std::unique_ptr<Node> child);
    void DestroyChildren();
    void SetParent(Node& parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    /// Later siblings are drawn on top. The index is clamped.
    void SetSiblingIndex(int index);
    void BringToFront();

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// This node's first component of the type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        ThrowMissing(typeid(T));
    }
    /// Looks on this node and then upwards.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }
    /// Looks on this node and then through its descendants, inactive ones too, in tree order.
    template <class T>
    T* GetInChildren() const {
        T* component = Get<T>();
        for (auto child = _children.begin(); !component && child != _children.end(); ++child) {
            component = (*child)->template GetInChildren<T>();
        }
        return component;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> found;
        Visit([&](Node& node) {
            for (const auto& component : node._components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }
    /// Calls the visitor, which must not change the tree, for this node and all under it.
    void Visit(const std::function<void(Node&)>& visitor);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return SizeIn(ParentRect()); }
    void SetSize(Vec2 size);
    /// The lower-left and the upper-right corner's offsets from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float uniform) { _scale = Vec2::Uniform(uniform); }
    /// Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    /// The node's rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return TransformIn(ParentRect()).origin; }
    void SetLocalPosition(Vec2 position) { _position += position - LocalPosition(); }
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    /// For walks down the tree, which already know the parent's rectangle.
    Rect RectIn(const Rect& parentRect) const;
    Transform TransformIn(const Rect& parentRect) const;

    /// Has the layouts on this node and above it run again at the end of the frame.
    void InvalidateLayout();
    /// Runs the layouts on and under this node now.
    void RebuildLayout();

private:
    friend class Stage;
    friend class TreeBuilder;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 SizeIn(const Rect& parentRect) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& changed);
    void RunLayout();
    void RunChildLayouts();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _position;
    Vec2 _sizeDelta;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    int _layer = 0;

    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _layoutDirty = true;
    bool _resized = true;
};

}
