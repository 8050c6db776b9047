// The engine's side of the scene tree: its root, who is updated, and what waits to be destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace quorral::inline engine {

class Stage {
public:
    Stage();

    Node& Root() { return *_root; }
    Node& Kept() { return *_kept; }
    void Resize(Vec2 canvasSize);

    /// Notes a component that has just become active and enabled.
    void Enlist(Component& component);
    void RunStarts();
    void RunFixedUpdates() { RunPhase(Component::FixedPhase, &Component::FixedUpdate); }
    void RunUpdates() { RunPhase(Component::UpdatePhase, &Component::Update); }
    void RunLateUpdates() { RunPhase(Component::LatePhase, &Component::LateUpdate); }
    void RunLayout() { _root->RunLayout(); }

    void TellFocus(bool focused);
    void TellPause(bool paused);
    void TellQuit();

    void Doom(Node& node) { _doomed.emplace_back(node); }
    void DestroyDoomed();

private:
    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void TellAll(const std::function<void(Component&)>& tell);
    void DestroyNow(Node& node);

    std::unique_ptr<Node> _root;
    Node* _kept;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updated[Component::PhaseCount];
    std::vector<Ref<Node>> _doomed;
};

void LogHookFailure(const Component& component, const std::exception& error);

/// Runs one of a component's hooks. A failure is logged with the component's type and place.
template <class T, class Hook>
void RunHook(T& component, Hook&& hook) {
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        LogHookFailure(component, error);
    }
}

}
