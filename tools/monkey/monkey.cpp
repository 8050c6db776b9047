#include "monkey/monkey.h"

#include "monkey/way_home.h"

namespace quorral::monkey {
namespace {

constexpr int ActionsBetweenWaysHome = 400;
constexpr int ActionsBetweenFrames = 50;
constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

template <class Item, class WeightOf>
const Item& Draw(RandomGenerator& chance, const std::vector<Item>& items, WeightOf weightOf) {
    double total = 0;
    for (const Item& item : items) total += weightOf(item);
    double left = chance.Value() * total;
    for (const Item& item : items) {
        if ((left -= weightOf(item)) < 0) return item;
    }
    return items.back();
}

}

Monkey::Monkey(Session& session, std::uint64_t seed)
    : _session(session), _chance(seed), _longestJump(OneOf({Hour, 9 * Hour, 2 * Day, 400 * Day})) {}

void Monkey::Play(int actions) {
    while (_actionsDone < actions) {
        if (!_session.Game().IsRunning()) _session.Do("relaunch");
        Act();
        ++_actionsDone;
        if (_session.Game().IsRunning()) Linger();
        if (draws && _actionsDone % ActionsBetweenFrames == 0 && _session.Game().IsRunning()) {
            _session.Do("draw");
        }
        if (_actionsDone == actions || _chance.Range(0, ActionsBetweenWaysHome) == 0) GoHome();
    }
}

void Monkey::Act() {
    struct Habit {
        double weight;
        void (Monkey::*act)();
    };
    static const std::vector<Habit> habits{{60, &Monkey::TapTarget},
                                           {8, &Monkey::TapRepeatedly},
                                           {5, &Monkey::TapTwoAtOnce},
                                           {8, &Monkey::TapAnywhere},
                                           {3, &Monkey::Hold},
                                           {6, &Monkey::Drag},
                                           {1, &Monkey::InterruptPress},
                                           {0.5, &Monkey::Type},
                                           {2, &Monkey::JumpClock},
                                           {2, &Monkey::ChangeServices},
                                           {1, &Monkey::LeaveForAMoment},
                                           {0.4, &Monkey::ChangeScreen},
                                           {0.4, &Monkey::Relaunch}};
    (this->*Draw(_chance, habits, std::mem_fn(&Habit::weight)).act)();
}

void Monkey::Linger() {
    const double mood = _chance.Value();
    if (mood < 0.4) return;
    _session.Do("wait {:.2f}", _chance.Range(0.02f, mood < 0.96 ? 0.5f : 3.f));
}

void Monkey::GoHome() {
    FindWayHome(_session, _chance);
    // Only here: in the middle of a purchase or a tutorial, nothing takes a player's money away.
    if (_session.Game().Windows().empty()) ChangeFortune();
}

void Monkey::TapTarget() {
    Tap(PickTarget());
}

void Monkey::TapRepeatedly() {
    const Vec2 place = PickTarget();
    for (int left = OneOf({2, 2, 2, 3, 8}); left > 0; --left) Tap(place);
}

void Monkey::TapTwoAtOnce() {
    // Both are chosen first, so the second tap lands before the first one's window covers it.
    for (const Vec2 place : {PickTarget(), PickTarget()}) Tap(place);
}

void Monkey::TapAnywhere() {
    Tap(Anywhere());
}

void Monkey::Hold() {
    const Vec2 place = PickTarget();
    _session.Do("hold {:.1f} {:.1f} {:.2f}", place.x, place.y, _chance.Range(0.1f, 1.8f));
}

void Monkey::Drag() {
    const Vec2 from = _chance.Value() < 0.6 ? PickTarget() : Anywhere();
    const Vec2 to = Anywhere();
    _session.Do("drag {:.1f} {:.1f} {:.1f} {:.1f} {:.2f}", from.x, from.y, to.x, to.y,
                _chance.Range(0.02f, 0.3f));
}

void Monkey::InterruptPress() {
    const Vec2 place = PickTarget();
    _session.Do("press {:.1f} {:.1f}", place.x, place.y);
    (this->*OneOf({&Monkey::JumpClock, &Monkey::ChangeServices, &Monkey::LeaveForAMoment,
                   &Monkey::ChangeScreen}))();
    Linger();
    _session.Do("release");
}

void Monkey::Type() {
    _session.Do("type {}", OneOf({"hello", "Привет", "<color=#", "{0} %s &", "\\b\\b\\b", "\\n"}));
}

void Monkey::JumpClock() {
    const int longest = OneOf({60, Hour, Hour, 9 * Hour, Day, 2 * Day, 9 * Day, 400 * Day});
    const int seconds = _chance.Range(1, std::min(longest, _longestJump));
    // Mostly ahead, or the timers that a jump back has wound up would never run out.
    _session.Do("clock {:+}", _chance.Value() < 0.75 ? seconds : -seconds);
}

void Monkey::ChangeServices() {
    _session.Do(
        "{}", OneOf({"network on", "network on", "network on", "network off", "network skew",
                     "ads ready", "ads ready", "ads ready", "ads empty", "ads fail", "ads skip"}));
}

void Monkey::LeaveForAMoment() {
    const bool paused = _chance.Value() < 0.6;
    _session.Do("focus off");
    if (paused) {
        _session.Do("pause");
        if (_chance.Value() < 0.5) JumpClock();
        _session.Do("resume");
    } else {
        Linger();
    }
    _session.Do("focus on");
}

void Monkey::ChangeScreen() {
    if (_chance.Value() < 0.3) return _session.Do("language {}", OneOf({"en", "ru"}));
    _windowSize = OneOf<Vec2>({{540, 960}, {600, 800}, {360, 840}, {1280, 720}, {180, 320}});
    _session.Do("resize {}x{}", _windowSize.x, _windowSize.y);
}

void Monkey::Relaunch() {
    _session.Do("{}", OneOf({"quit", "kill"}));
    if (_chance.Value() < 0.6) JumpClock();
    _session.Do("relaunch");
}

void Monkey::ChangeFortune() {
    _session.Do("set {}",
                OneOf({"Money 0", "Money 900", "Money 10^6", "Money 10^7", "Money 10^8", "Energy 0",
                       "Energy 2", "Energy 300", "Roses 0", "Roses 60", "Key 99", "Key 100"}));
}

Vec2 Monkey::PickTarget() {
    const std::vector<drive::Target> targets = _session.Game().Targets();
    if (targets.empty()) return Anywhere();
    const drive::Target& target = Draw(_chance, targets, [this](const drive::Target& it) {
        return 1.0 / (1 + _timesTried[it.name]);
    });
    ++_timesTried[target.name];
    _session.Comment(target.name);
    return target.pixel;
}

Vec2 Monkey::Anywhere() {
    return {_chance.Range(0.f, _windowSize.x), _chance.Range(0.f, _windowSize.y)};
}

void Monkey::Tap(Vec2 pixel) {
    if (_session.Game().IsRunning()) _session.Do("tap {:.1f} {:.1f}", pixel.x, pixel.y);
}

}
