// What a tween handle refers to, and the runner that plays those that nothing else contains.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace quorral::inline engine {

/// A span of time that shows a value, holds other timelines, or only runs callbacks.
class Timeline {
public:
    struct Child {
        double start;
        std::shared_ptr<Timeline> timeline;
    };
    using Callbacks = std::vector<std::function<void()>>;

    bool IsActive() const { return !_ended && !_killed && *ownerAlive; }
    bool IsEndless() const;
    /// With delay, loops and time scale.
    double Length() const;

    /// Children that start together keep their order, unless one is put `first`.
    void Nest(double start, std::shared_ptr<Timeline> child, bool first = false);
    void Delay(double seconds);

    /// Plays on to `time`, which counts from the start of the delay.
    void Seek(double time);
    void Kill();

    Object::Token ownerAlive;
    /// Of one loop.
    double duration = 0;
    double delay = 0;
    double timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease;
    Tween::Begin begin;
    Callbacks onStart, onUpdate, onComplete;
    /// Where a joined tween starts.
    double lastStepStart = 0;

private:
    friend class TweenRunner;

    void SeekOwnTime(double time);
    void ShowLoop(double position);
    void SeekChildren(double position);
    /// Shows the values at a time without running callbacks, for loops that play backwards.
    void Pose(double time);
    void PoseLoop(float progress);
    void RewindChildren(int increment);
    /// When something next starts or ends, in the parent's time and in this loop's.
    double NextEvent() const;
    double NextChildEvent() const;
    bool RunsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void Run(const Callbacks& callbacks) const;
    /// Drops what the callbacks hold, which may be this timeline's own handle.
    void Release();

    std::vector<Child> _children;
    std::function<void(float)> _show;
    double _elapsed = 0;
    double _position = 0;
    int _loop = 0;
    /// How many incremental loops of the sequences around it have passed.
    int _increment = 0;
    bool _nested = false;
    bool _played = false;
    bool _started = false;
    bool _ended = false;
    bool _killed = false;
};

class TweenRunner {
public:
    ~TweenRunner() { Clear(); }

    void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }
    void Update(double seconds);
    void Clear();

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
};

}
