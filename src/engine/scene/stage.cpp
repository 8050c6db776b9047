/*
 * Drives component hooks over the whole tree and removes doomed nodes. Enlisted components get
 * their start hook once, then take part in the phases they do not ignore for as long as they are
 * live. Hooks may change the tree while a list is being walked, so the lists hold Refs that are
 * tested before use.
 */
#include "engine/scene/stage.h"

#include "engine/base/log.h"
#include "engine/scene/screen.h"

namespace quorral::inline engine {
namespace {

/// A snapshot that hooks cannot invalidate.
std::vector<Ref<Component>> ComponentsUnder(Node& root) {
    const std::vector<Component*> components = root.GetAllInChildren<Component>();
    return {components.begin(), components.end()};
}

}

void LogHookFailure(const Component& component, const std::exception& error) {
    LogError("[{} on '{}'] {}", TypeName(typeid(component)), component.GetNode().Path(),
             error.what());
}

Stage::Stage() : _root(std::make_unique<Node>()) {
    // Set by hand, since a node without a parent would come out inactive, and before AddChild, so
    // that the kept node becomes active.
    _root->_active = true;
    _root->SetSizeDelta(GetScreen().CanvasSize());
    _kept = &_root->AddChild();
    _kept->SetAnchors({0, 0}, {1, 1});
}

void Stage::Resize(Vec2 canvasSize) {
    _root->SetSizeDelta(canvasSize);
    _root->Visit([](Node& node) { node._layoutDirty = true; });
}

void Stage::Enlist(Component& component) {
    if (!component._started) _starting.emplace_back(component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (!component._ignores[phase] && !std::exchange(component._listed[phase], true)) {
            _updated[phase].emplace_back(component);
        }
    }
}

void Stage::RunStarts() {
    // Repeats so that components enlisted by a start hook are started in the same call.
    while (!_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            if (component && component->_live && !std::exchange(component->_started, true)) {
                RunHook(*component, &Component::OnStarted);
            }
        }
    }
}

void Stage::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    RunStarts();
    auto& list = _updated[phase];
    // The count is taken up front: components that hooks enlist wait for the next run of this
    // phase.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_live && component->_started) RunHook(*component, hook);
    }
    std::erase_if(list, [phase](const Ref<Component>& component) {
        if (!component) return true;
        // Clearing the flag on removal lets Enlist add the component again.
        component->_listed[phase] = component->_live && !component->_ignores[phase];
        return !component->_listed[phase];
    });
}

void Stage::TellFocus(bool focused) {
    TellAll([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Stage::TellPause(bool paused) {
    TellAll([=](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::TellQuit() {
    for (const Ref<Component>& component : ComponentsUnder(*_root)) {
        if (component && component->_created) RunHook(*component, &Component::OnApplicationQuit);
    }
}

void Stage::TellAll(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : ComponentsUnder(*_root)) {
        if (component && component->_live) RunHook(*component, tell);
    }
}

void Stage::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(_doomed, {})) {
            // Skips the root, nodes already detached and those that went with a doomed ancestor.
            if (node && node->_parent) DestroyNow(*node);
        }
    }
}

void Stage::DestroyNow(Node& node) {
    // Deactivating first stops routines and syncs lifecycles while the subtree is still in place.
    node.SetActive(false);
    for (const Ref<Component>& component : ComponentsUnder(node)) {
        if (component && component->_created) RunHook(*component, &Component::OnDestroyed);
    }
    // No handler may reach a component whose own destructor has already run.
    for (Component* component : node.GetAllInChildren<Component>()) component->EndLifetime();
    // The returned owner is dropped here, which deletes the subtree; `node` must not be used
    // afterwards.
    node.Detach();
}

}
