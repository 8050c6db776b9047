// The base of everything that sits on a node, with the hooks that the engine calls.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace quorral::inline engine {

struct CanvasParts;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    Node& GetNode() const { return *_node; }
    /// Shows or hides the whole node.
    void SetActive(bool active) { _node->SetActive(active); }

    /// A disabled component gets no updates or pointer events, and draws nothing.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _node->IsActive(); }

    /// Lists what templates can set and bind, and what a copy of the node takes over. An override
    /// calls its base class's first.
    virtual void Describe(Fields&) {}

    /// Lets the few components that the canvas draws or obeys make themselves known to it.
    virtual void JoinCanvas(CanvasParts&) {}

    /// Runs the routine up to its first wait; it ends when the node becomes inactive. On an
    /// inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls the function after a delay in game time, whether or not the node is active then.
    RoutineHandle CallAfter(float delay, std::function<void()> function);
    /// The same, and from then on at every interval until the handle is stopped.
    RoutineHandle CallRepeating(float delay, float interval, std::function<void()> function);

protected:
    /// For a component that is added to an inactive node and must not miss OnDestroyed.
    void CountAsCreated() { _created = true; }

    /// The fields of the whole tree are bound, and it is not in a scene yet. For widgets.
    virtual void OnBuilt() {}
    /// Once, when the node is first active, even if this component is disabled.
    virtual void OnCreated() {}
    /// Each time it becomes active and enabled.
    virtual void OnActivated() {}
    /// Once, before its first frame.
    virtual void OnStarted() {}
    virtual void OnDeactivated() {}
    /// Only if it was created. Subscriptions, tweens and routines end by themselves.
    virtual void OnDestroyed() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Also reaches components that were created and are inactive now. Scenes hear of it first.
    virtual void OnApplicationQuit() {}

    /// Layout goes down the tree and back up: before the children's, and after.
    virtual void BeforeLayout() {}
    virtual void AfterLayout() {}

private:
    friend class Node;
    friend class Stage;
    friend class TreeBuilder;

    enum Phase { FixedPhase, UpdatePhase, LatePhase, PhaseCount };

    // Private so that an override cannot call them: reaching one tells the engine that this
    // component has no use for the phase, which then costs it nothing.
    virtual void FixedUpdate() { _ignores[FixedPhase] = true; }
    virtual void Update() { _ignores[UpdatePhase] = true; }
    virtual void LateUpdate() { _ignores[LatePhase] = true; }

    /// Runs whichever hooks bring the component in line with its node and its switch.
    void SyncLifecycle();

    /// An event of this component that a template bound, kept so that copies can bind it again.
    struct Binding {
        std::string signal;
        Ref<Object> target;
        std::string operation;
        std::string argument;
    };

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    std::vector<Binding> _bindings;
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _live = false;
    bool _started = false;
    bool _ignores[PhaseCount] = {};
    bool _listed[PhaseCount] = {};
};

}
