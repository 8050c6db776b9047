/*
 * Plays one seeded run as a loop of weighted random actions, which turn into text commands for the
 * session. After an action the loop may let time pass, draw a frame or go home, and it relaunches
 * a game that has quit. The choices come from one generator, so an extra random number taken
 * anywhere shifts everything after it. The clock offset, zone and window size kept here mirror
 * what the commands have set, so that later commands can undo or fit them.
 */
#include "monkey/monkey.h"

#include "monkey/way_home.h"

namespace quorral::monkey {
namespace {

constexpr int ActionsBetweenWaysHome = 400;
constexpr int ActionsBetweenFrames = 50;
constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

// Takes an item with a chance in proportion to its weight. With weights 60, 8 and 5 and a value of
// 0.9, left starts at 65.7, falls to 5.7 and then to -2.3, which picks the second. The list must
// not be empty and must outlive the reference returned.
template <class Item, class WeightOf>
const Item& Draw(RandomGenerator& chance, const std::vector<Item>& items, WeightOf weightOf) {
    double total = 0;
    for (const Item& item : items) total += weightOf(item);
    double left = chance.Value() * total;
    for (const Item& item : items) {
        if ((left -= weightOf(item)) < 0) return item;
    }
    // Rounding can leave a tiny rest after the last item.
    return items.back();
}

}

// _longestJump draws from _chance, so it must stay declared after it.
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
        // The last action always ends at home; before that it is one chance in 400 after each
        // action, not a fixed interval.
        if (_actionsDone == actions || _chance.Range(0, ActionsBetweenWaysHome) == 0) GoHome();
    }
}

void Monkey::Act() {
    struct Habit {
        double weight;
        void (Monkey::*act)();
    };
    // The weights add up to 97.3, so a plain tap on a control comes up about 62 times in 100.
    static const std::vector<Habit> habits{{60, &Monkey::TapTarget},
                                           {8, &Monkey::TapRepeatedly},
                                           {5, &Monkey::TapTwoAtOnce},
                                           {8, &Monkey::TapAnywhere},
                                           {3, &Monkey::Hold},
                                           {6, &Monkey::Drag},
                                           {1, &Monkey::InterruptPress},
                                           {0.5, &Monkey::Type},
                                           {2, &Monkey::ChangeTime},
                                           {2, &Monkey::ChangeServices},
                                           {1, &Monkey::LeaveForAMoment},
                                           {0.4, &Monkey::ChangeScreen},
                                           {0.4, &Monkey::Relaunch}};
    (this->*Draw(_chance, habits, std::mem_fn(&Habit::weight)).act)();
}

void Monkey::Linger() {
    // No pause in 40% of cases, up to half a second in 56% and up to three seconds in 4%.
    const double mood = _chance.Value();
    if (mood < 0.4) return;
    _session.Do("wait {:.2f}", _chance.Range(0.02f, mood < 0.96 ? 0.5f : 3.f));
}

void Monkey::GoHome() {
    // The way home may end with a window open when the energy is short; the balances then stay as
    // they are.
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
    (this->*OneOf({&Monkey::ChangeTime, &Monkey::ChangeServices, &Monkey::LeaveForAMoment,
                   &Monkey::ChangeScreen}))();
    Linger();
    _session.Do("release");
}

void Monkey::Type() {
    // The backslashes are sent as characters, so the script keeps one command per line.
    _session.Do("type {}", OneOf({"hello", "Привет", "<color=#", "{0} %s &", "\\b\\b\\b", "\\n"}));
}

void Monkey::ChangeTime() {
    const double kind = _chance.Value();
    if (kind < 0.65) return Sleep();
    if (kind < 0.92) return SetClock();
    ChangeZone();
}

void Monkey::Sleep() {
    _session.Do("sleep {}", Span());
}

void Monkey::SetClock() {
    // As often as not a clock that was set off is put right again, so that the dates agree with
    // the network's for much of the run.
    if (_clockOff != 0 && _chance.Value() < 0.5) {
        // One jump undoes the sum of the earlier ones: after +3600 and -60 it sends -3540.
        _session.Do("clock {:+}", -_clockOff);
        _clockOff = 0;
        return;
    }
    // Mostly ahead, or the timers that a jump back has wound up would never run out.
    const int seconds = Span();
    const int change = _chance.Value() < 0.75 ? seconds : -seconds;
    _session.Do("clock {:+}", change);
    _clockOff += change;
}

void Monkey::ChangeZone() {
    // Daylight saving time begins or ends, or a flight lands in another of the world's zones,
    // from 12 hours behind universal time to 14 ahead, some on the half or quarter hour.
    const int before = _zone + (_summer ? Hour : 0);
    if (_chance.Value() < 0.6) {
        _summer = !_summer;
    } else {
        _zone = OneOf({-12 * Hour, -8 * Hour, -5 * Hour, -3 * Hour - Hour / 2, 0, Hour, 3 * Hour,
                       5 * Hour + Hour / 2, 5 * Hour + 3 * Hour / 4, 8 * Hour, 9 * Hour + Hour / 2,
                       13 * Hour});
        _summer = false;
    }
    const int after = _zone + (_summer ? Hour : 0);
    // The command takes the difference, not the offset. From universal time in summer to a zone
    // one hour ahead it is 3600 - 3600, and nothing is sent.
    if (after != before) _session.Do("zone {:+}", after - before);
}

int Monkey::Span() {
    // In a run with a _longestJump of one hour, seven of these eight choices come to the same
    // limit of 3600.
    const int longest = OneOf({60, Hour, Hour, 9 * Hour, Day, 2 * Day, 9 * Day, 400 * Day});
    return _chance.Range(1, std::min(longest, _longestJump));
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
        if (_chance.Value() < 0.5) ChangeTime();
        _session.Do("resume");
    } else {
        Linger();
    }
    _session.Do("focus on");
}

void Monkey::ChangeScreen() {
    if (_chance.Value() < 0.3) return _session.Do("language {}", OneOf({"en", "ru"}));
    // Kept for Anywhere, which would otherwise tap outside the new window or miss part of it.
    _windowSize = OneOf<Vec2>({{540, 960}, {600, 800}, {360, 840}, {1280, 720}, {180, 320}});
    _session.Do("resize {}x{}", _windowSize.x, _windowSize.y);
}

void Monkey::Relaunch() {
    // Now and then the device restarts, which quits the game in good order.
    _session.Do("{}", OneOf({"quit", "quit", "kill", "kill", "reboot"}));
    if (_chance.Value() < 0.6) ChangeTime();
    _session.Do("relaunch");
}

void Monkey::ChangeFortune() {
    // No amount is below zero, since the session reports a negative balance as a finding.
    _session.Do("set {}",
                OneOf({"Money 0", "Money 900", "Money 10^6", "Money 10^7", "Money 10^8", "Energy 0",
                       "Energy 2", "Energy 300", "Roses 0", "Roses 60", "Key 99", "Key 100"}));
}

Vec2 Monkey::PickTarget() {
    const std::vector<drive::Target> targets = _session.Game().Targets();
    if (targets.empty()) return Anywhere();
    // A control tried three times weighs 1/4 against 1 for a new one, which the map adds with a
    // count of zero. Controls of the same name share a count.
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
    // An earlier tap of the same action may have quit the game.
    if (_session.Game().IsRunning()) _session.Do("tap {:.1f} {:.1f}", pixel.x, pixel.y);
}

}
