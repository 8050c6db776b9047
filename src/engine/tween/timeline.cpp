/*
 * Advances timelines and runs their callbacks in time order, however long the frame. TweenRunner
 * moves the outermost ones by the seconds passed; each works out its loop, shows its value and
 * seeks its children, which do the same in their own time. Loops that run backwards go through
 * Pose instead, which sets values but leaves the progress flags alone. Callbacks may kill, extend
 * or complete the very timeline that runs them, so state is checked again after they return.
 */
#include "engine/tween/timeline.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace quorral::inline engine {
namespace {

/// Durations are given in single precision and frames do not add up to round figures.
constexpr double Tolerance = 1e-6;
// Stands in for an endless length and stays finite, so it can be added and compared. A parent of
// an endless child gets at least this duration and so counts as endless itself.
constexpr double Never = 1e9;

}

bool Timeline::IsEndless() const {
    // Without a duration a negative loop count means one pass, as there would be no time to divide
    // into loops.
    return (loops < 0 && duration > 0) || duration >= Never;
}

double Timeline::Length() const {
    // A delay of 0.5 and three loops of 1 at time scale 2 take (0.5 + 3) / 2 = 1.75.
    return IsEndless() ? Never : (delay + duration * std::max(loops, 1)) / timeScale;
}

// The child's length is read here once, so a delay, loops or time scale set on it later do not
// lengthen the parent. Children stay sorted by start, which SeekChildren relies on to stop early.
void Timeline::Nest(double start, std::shared_ptr<Timeline> child, bool first) {
    if (child->_played || child->_nested || child.get() == this) {
        throw std::logic_error("A tween that is playing or nested cannot be nested");
    }
    child->_nested = true;
    duration = std::max(duration, start + child->Length());
    const auto place = first ? std::ranges::lower_bound(_children, start, {}, &Child::start)
                             : std::ranges::upper_bound(_children, start, {}, &Child::start);
    _children.insert(place, {start, std::move(child)});
}

void Timeline::Delay(double seconds) {
    for (Child& child : _children) child.start += seconds;
    duration += seconds;
    lastStepStart += seconds;
}

void Timeline::Kill() {
    _killed = true;
    for (const Child& child : _children) child.timeline->Kill();
}

void Timeline::Seek(double time) {
    SeekOwnTime(time * timeScale);
}

void Timeline::SeekOwnTime(double time) {
    time -= delay;
    if (!IsActive() || time < -Tolerance) return;
    // A rewound child gets here again and repeats onStart, but it keeps its show function, so
    // begin is not called a second time.
    if (!std::exchange(_started, true)) {
        Run(onStart);
        if (begin && !_show && IsActive()) RunLogged("Tween", [&] { _show = begin(); });
    }

    const int lastLoop = std::max(loops, 1) - 1;
    const bool finishes = !IsEndless() && time >= duration * (lastLoop + 1) - Tolerance;
    // The end belongs to the last loop: with three loops of 1, time 1.4 is in loop 1, and time 3
    // is in loop 2 at its end, not in a loop 3.
    const int loop = finishes ? lastLoop : duration > 0 ? static_cast<int>(time / duration) : 0;
    // Loops that a long frame skips are still played to their ends, so their children's callbacks
    // run. Children are not rewound before a backwards loop, which poses them as they are.
    while (_loop < loop && IsActive()) {
        ShowLoop(duration);
        if (!RunsBackwards(++_loop)) RewindChildren(loopType == LoopType::Incremental);
    }
    const double lengthBefore = duration;
    if (IsActive()) ShowLoop(finishes ? duration : time - _loop * duration);
    Run(onUpdate);

    // A step may have appended to its own sequence.
    if (!finishes || duration > lengthBefore || !IsActive()) return;
    _ended = true;
    // Run would stop at once here because _ended is already set. It is set first so that a
    // callback sees the tween as over and cannot complete it again.
    for (std::size_t i = 0; i < onComplete.size() && !_killed && *ownerAlive; ++i) {
        RunLogged("Tween", std::function(onComplete[i]));
    }
}

void Timeline::ShowLoop(double position) {
    // Covers a duration of 0 as well, without dividing.
    const float progress = position < duration ? static_cast<float>(position / duration) : 1;
    if (RunsBackwards(_loop)) return PoseLoop(1 - progress);
    if (_show) {
        const int offset = _increment + (loopType == LoopType::Incremental ? _loop : 0);
        RunLogged("Tween", [&] { _show(ease(progress) + offset); });
    }
    if (!_children.empty()) SeekChildren(ease.IsLinear() ? position : ease(progress) * duration);
}

void Timeline::SeekChildren(double position) {
    // Stopping at every start and end keeps callbacks in time order through a long frame.
    do {
        _position = std::min(position, NextChildEvent());
        for (std::size_t i = 0; i < _children.size() && IsActive(); ++i) {
            // A copy, because a callback may nest another step and move the vector's elements
            // while this child is running.
            const Child child = _children[i];
            if (child.start > _position + Tolerance) break;
            child.timeline->Seek(std::max(_position - child.start, 0.0));
        }
    } while (_position < position && IsActive());
}

// From 0.9, with one child ending and another starting at 1, a seek to 1.5 stops at 1 first and
// then goes on to 1.5.
double Timeline::NextChildEvent() const {
    double next = Never;
    for (const auto& [start, child] : _children) {
        if (!child->IsActive()) continue;
        const double event = start + child->NextEvent();
        if (event > _position + Tolerance) next = std::min(next, event);
        // What is due now has not run yet: stay here for one step.
        if (!child->_started && event <= _position + Tolerance) return _position;
    }
    return next;
}

double Timeline::NextEvent() const {
    if (!_started) return delay / timeScale;
    // Under another ease or in a backwards loop, positions inside do not map directly to this
    // timeline's time, so just the loop's end is reported.
    const bool stepsThrough = ease.IsLinear() && !RunsBackwards(_loop);
    const double inLoop = stepsThrough ? std::min(duration, NextChildEvent()) : duration;
    return (delay + _loop * duration + inLoop) / timeScale;
}

void Timeline::Pose(double time) {
    // Children that have ended are still posed, since a backwards loop has to take them back;
    // IsActive would leave them out.
    if (_killed || !*ownerAlive) return;
    time = std::max(time * timeScale - delay, 0.0);
    if (duration <= 0) return PoseLoop(time > 0);
    const int loop = std::min(static_cast<int>(time / duration), std::max(loops, 1) - 1);
    const float progress = Clamp01(static_cast<float>(time / duration - loop));
    // With two Yoyo loops of 1, time 1.25 is a quarter into loop 1 and shows progress 0.75.
    PoseLoop(RunsBackwards(loop) ? 1 - progress : progress);
}

void Timeline::PoseLoop(float progress) {
    if (_show) RunLogged("Tween", [&] { _show(ease(progress)); });
    // Later steps go back to their starts first, so that the present one has the last word.
    const double position = ease(progress) * duration;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        // A child that lies wholly before the position keeps what it shows. One that starts later
        // gets a negative time, which Pose raises to 0.
        if (child->start + child->timeline->Length() < position) continue;
        child->timeline->Pose(position - child->start);
    }
}

// Does not clear _killed, so a killed child stays out of the coming loops.
void Timeline::RewindChildren(int increment) {
    _position = 0;
    for (const Child& entry : _children) {
        Timeline& child = *entry.timeline;
        child._started = child._ended = false;
        child._loop = 0;
        child._increment += increment;
        child.RewindChildren(increment);
    }
}

void Timeline::Run(const Callbacks& callbacks) const {
    for (std::size_t i = 0; i < callbacks.size() && IsActive(); ++i) {
        // Runs a copy, since the callback may add to this list and move its elements.
        RunLogged("Tween", std::function(callbacks[i]));
    }
}

void Timeline::Release() {
    _killed = true;
    // The list is detached before the children are released, so nothing done on the way can
    // disturb this loop.
    for (const Child& child : std::exchange(_children, {})) child.timeline->Release();
    begin = nullptr;
    _show = nullptr;
    onStart = onUpdate = onComplete = {};
}

void TweenRunner::Update(double seconds) {
    // The count is taken first: tweens that callbacks add wait for the next update.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        if (timeline._nested) continue;
        timeline._played = true;
        // Time is scaled as it passes, so a new time scale affects what is still to come and makes
        // no jump.
        timeline._elapsed += seconds * timeline.timeScale;
        timeline.SeekOwnTime(timeline._elapsed);
    }
    std::erase_if(_timelines, [](const std::shared_ptr<Timeline>& timeline) {
        if (timeline->_nested) return true;
        if (timeline->IsActive()) return false;
        timeline->Release();
        return true;
    });
}

void TweenRunner::Clear() {
    for (const auto& timeline : std::exchange(_timelines, {})) timeline->Release();
}

}
