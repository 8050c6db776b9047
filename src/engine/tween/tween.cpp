/*
 * Builds and steers timelines through handles that share them. A setter writes to the shared
 * timeline and returns another handle to it, so copies of a handle all see the change. New tweens
 * and sequences register with the runner at once; nesting one marks it, and the runner drops it at
 * its next update and leaves it to the parent. A sequence places its steps by two marks, its
 * duration and the start of its last step.
 */
#include "engine/tween/tween.h"

#include "engine/base/service.h"
#include "engine/tween/timeline.h"

namespace quorral::inline engine {
namespace {

std::shared_ptr<Timeline> NewTimeline(Object::Token ownerAlive) {
    auto timeline = std::make_shared<Timeline>();
    timeline->ownerAlive = std::move(ownerAlive);
    return timeline;
}

// A call is a child without length whose completion runs the callback. It shares the sequence's
// owner token and is never given to the runner, as no Tween handle is made for it.
void NestCall(Timeline& sequence, double time, std::function<void()> callback, bool first) {
    if (!callback) return;
    auto step = NewTimeline(sequence.ownerAlive);
    step->onComplete.push_back(std::move(callback));
    sequence.Nest(time, std::move(step), first);
}

}

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {
    Service<TweenRunner>().Add(_timeline);
}

// The owner must not be null, as its life token is taken here. Once the owner is gone the tween
// counts as inactive.
Tween::Tween(const Object* owner, float duration, Begin begin)
    : Tween(NewTimeline(owner->LifeToken())) {
    _timeline->duration = std::max(duration, 0.f);
    _timeline->begin = std::move(begin);
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsActive();
}

// An endless tween answers 1e9, not infinity.
float Tween::Duration() const {
    return _timeline ? static_cast<float>(_timeline->Length()) : 0;
}

Tween Tween::SetEase(Ease ease) const {
    if (_timeline) _timeline->ease = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_timeline) _timeline->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_timeline) {
        // A count of 0 plays once, like 1; a negative count is endless if there is a duration.
        _timeline->loops = count;
        _timeline->loopType = type;
    }
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    constexpr float Slowest = 1e-4f;
    // Lengths are divided by the scale, so it must stay above zero. A scale of 0 becomes 0.0001,
    // and a tween of 1 second then takes 10000.
    if (_timeline) _timeline->timeScale = std::max(scale, Slowest);
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (_timeline && callback) _timeline->onStart.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (_timeline && callback) _timeline->onUpdate.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_timeline && callback) _timeline->onComplete.push_back(std::move(callback));
    return *this;
}

void Tween::Kill() const {
    if (_timeline) _timeline->Kill();
}

void Tween::Complete() const {
    // A callback on the way may overwrite this handle.
    const std::shared_ptr<Timeline> timeline = _timeline;
    if (timeline && timeline->IsEndless()) timeline->Kill();
    while (timeline && timeline->IsActive()) timeline->Seek(timeline->Length());
}

Wait Tween::Finished() const {
    // The condition holds its own handle, so it outlives the caller's. An empty handle counts as
    // finished.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object* owner) : Tween(NewTimeline(owner->LifeToken())) {
    // The default OutQuad would bend the time of all the steps inside.
    _timeline->ease = Ease::Linear;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Wait(0) moves the last step's start to the end without adding time. After steps of 1 and 0.5
    // the duration is 1.5, and a Join starts at 1.
    return Wait(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (_timeline && tween) _timeline->Nest(_timeline->lastStepStart, tween._timeline);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (_timeline && tween) _timeline->Nest(time, tween._timeline);
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    if (_timeline && tween) {
        // The length is added before nesting; the other way round the new step would be moved as
        // well. Prepending 0.5 to a sequence of 2 moves its steps by 0.5 and makes it 2.5.
        _timeline->Delay(tween._timeline->Length());
        _timeline->Nest(0, tween._timeline, true);
    }
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (_timeline) {
        _timeline->lastStepStart = _timeline->duration;
        _timeline->duration += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    if (_timeline) NestCall(*_timeline, _timeline->duration, std::move(callback), false);
    // Marks the call as the last step, so a Join after it starts at the same time.
    return Wait(0);
}

Sequence Sequence::CallAt(float time, std::function<void()> callback) const {
    if (_timeline) NestCall(*_timeline, time, std::move(callback), false);
    return *this;
}

Sequence Sequence::CallFirst(std::function<void()> callback) const {
    // Goes ahead of everything that starts at 0, so of two such calls the one added later runs
    // first.
    if (_timeline) NestCall(*_timeline, 0, std::move(callback), true);
    return *this;
}

}
