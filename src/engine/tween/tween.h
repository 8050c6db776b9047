// Handles to tweens and sequences. Behaviour has the functions that make them.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/object.h"
#include "engine/scene/task.h"
#include "engine/tween/ease.h"

namespace quorral::inline engine {

class Timeline;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int Endless = -1;

/// Plays by itself from the next tween update until it ends, is killed or loses its owner;
/// dropping the handle does not stop it. Everything on an empty handle does nothing.
class Tween {
public:
    /// Called when the tween's turn comes; answers the function that shows a progress from 0 to 1.
    using Begin = std::function<std::function<void(float)>()>;

    Tween() = default;
    Tween(const Object* owner, float duration, Begin begin);

    /// Whether the handle is not empty.
    explicit operator bool() const { return _timeline != nullptr; }
    /// Whether it has neither ended nor been killed.
    bool IsActive() const;
    /// With its delay and loops.
    float Duration() const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    /// These add to the callbacks already given.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Stops where it is and runs no callback.
    void Kill() const;
    /// Jumps to the end, running the callbacks on the way. An endless one is killed instead.
    void Complete() const;

    /// For routines: over once the tween has ended or was killed.
    Wait Finished() const;

protected:
    explicit Tween(std::shared_ptr<Timeline> timeline);

    std::shared_ptr<Timeline> _timeline;

    friend class Sequence;
};

/// A storyboard of tweens, pauses and calls. What is nested must not have started playing.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    /// Before everything so far, which moves later.
    Sequence Prepend(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> callback) const;
    Sequence CallAt(float time, std::function<void()> callback) const;
    Sequence CallFirst(std::function<void()> callback) const;

    Sequence SetEase(Ease ease) const { return Same(Tween::SetEase(ease)); }
    Sequence SetDelay(float seconds) const { return Same(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Same(Tween::SetLoops(count, type));
    }
    Sequence SetTimeScale(float scale) const { return Same(Tween::SetTimeScale(scale)); }
    Sequence OnStart(std::function<void()> callback) const {
        return Same(Tween::OnStart(std::move(callback)));
    }
    Sequence OnUpdate(std::function<void()> callback) const {
        return Same(Tween::OnUpdate(std::move(callback)));
    }
    Sequence OnComplete(std::function<void()> callback) const {
        return Same(Tween::OnComplete(std::move(callback)));
    }

private:
    Sequence Same(const Tween&) const { return *this; }
};

}
