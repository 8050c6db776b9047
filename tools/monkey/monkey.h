// A careless player on an unreliable device.
#pragma once

#include "engine/base/random.h"
#include "monkey/session.h"

namespace quorral::monkey {

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed);

    /// Finds its way home now and then, and at the end. Throws a Finding.
    void Play(int actions);
    /// Without the moves on the way home.
    int ActionsDone() const { return _actionsDone; }

    /// Whether it also draws a frame now and then, which costs more than all the rest.
    bool draws = false;

private:
    void Act();
    void Linger();
    void GoHome();

    void TapTarget();
    void TapRepeatedly();
    void TapTwoAtOnce();
    void TapAnywhere();
    void Hold();
    void Drag();
    void InterruptPress();
    void Type();
    /// Mostly lets time pass; now and then sets the clock, or the time zone changes.
    void ChangeTime();
    void Sleep();
    void SetClock();
    void ChangeZone();
    void ChangeServices();
    void LeaveForAMoment();
    void ChangeScreen();
    void Relaunch();
    void ChangeFortune();

    /// Prefers the controls that it has tried least; any place when there are none.
    Vec2 PickTarget();
    Vec2 Anywhere();
    /// How long a sleep lasts, or how far the clock is set, in seconds.
    int Span();
    void Tap(Vec2 pixel);
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[_chance.Range(0, static_cast<int>(choices.size()))];
    }

    Session& _session;
    RandomGenerator _chance;
    /// In seconds. Short in some runs, which would otherwise leave every timed event behind.
    int _longestJump;
    /// How far it has set the clock off the world's time, in seconds.
    std::int64_t _clockOff = 0;
    /// The zone's offset from universal time without daylight saving, and whether that is on.
    int _zone = 0;
    bool _summer = false;
    Vec2 _windowSize{540, 960};
    std::map<std::string, int> _timesTried;
    int _actionsDone = 0;
};

}
