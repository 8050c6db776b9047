/*
 * Runs a component's routines and timed calls, and the hooks that follow from its state.
 * `SyncLifecycle` compares what the hooks were last told with what is true now, and does nothing
 * when they agree. Routines are kept in `_routines` so that they can be stopped together; timed
 * calls are not.
 */
#include "engine/scene/component.h"

#include "engine/base/service.h"
#include "engine/scene/stage.h"
#include "engine/time/game_time.h"

namespace quorral::inline engine {
namespace {

Routine CallOnce(float delay, std::function<void()> function) {
    co_await Seconds(delay);
    function();
}

Routine CallForEver(float delay, float interval, std::function<void()> function) {
    // Counts on from the due time, so small delays do not add up. At an interval of 1, a call that
    // was due at 5 and comes at 8.5 is followed by one more without a wait, and the others that
    // were missed are dropped.
    for (double due = Time().now + delay;; due = std::max(due + interval, Time().now)) {
        co_await Seconds(due - Time().now);
        function();
    }
}

}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) SyncLifecycle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActive()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, since its first steps may already deactivate the node.
    return StartTask(this, std::move(routine),
                     [this](const RoutineHandle& handle) { _routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    // The list is emptied first, since stopping a routine may set off code that changes it.
    for (RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

RoutineHandle Component::CallAfter(float delay, std::function<void()> function) {
    return StartTask(this, CallOnce(delay, std::move(function)));
}

RoutineHandle Component::CallRepeating(float delay, float interval,
                                       std::function<void()> function) {
    return StartTask(this, CallForEver(delay, interval, std::move(function)));
}

void Component::SyncLifecycle() {
    // `OnCreated` may switch the component or its node; the outer call catches up with that below.
    if (_creating) return;
    if (_node->IsActive() && !_created) {
        _created = _creating = true;
        RunHook(*this, &Component::OnCreated);
        _creating = false;
    }
    if (_live == IsActiveAndEnabled()) return;
    // Flipped before the hook runs, so that a component which disables itself in `OnActivated`
    // gets its `OnDeactivated` from the nested call.
    _live = !_live;
    if (_live) Service<Stage>().Enlist(*this);
    RunHook(*this, _live ? &Component::OnActivated : &Component::OnDeactivated);
}

}
