/*
 * Plays one random history of a game through the driver, as an honest or a tampering player, and
 * reports where the rewards broke the ledger's rules. A loop draws weighted habits until the world
 * time is used up, and each habit is a chain of steps. A step writes its commands to a script,
 * tells the ledger what is about to change, runs the commands and hands over a report of the state
 * afterwards. World time, zone offset and clock error are read back from the game after each step,
 * and later steps are planned from them. A broken requirement, a logged error or a failed command
 * ends the history early as a finding, and the script is kept only when something was found.
 */
#include "clock/history.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/interpreter.h"
#include "engine/base/random.h"

namespace quorral::clock {
namespace {

using Json = nlohmann::json;

/// A command that takes this many real seconds has hung, and the alarm ends the process.
constexpr unsigned HangingTime = 120;
constexpr Seconds Week = 7 * Day;
// The limits that Zone clamps to, in seconds from universal time. They lie 26 hours apart, so a
// move from one to the other always changes the local date.
constexpr Seconds FarthestEast = 14 * Hour;
constexpr Seconds FarthestWest = -12 * Hour;

/// Ends the history early.
struct Stop {
    // Becomes the first of the outcome's findings, ahead of those that the ledger gathered.
    std::string finding;
};

// Spreads seed and index over 64 bits, so that neighbouring indices of one seed start the
// generator far apart. The arithmetic is unsigned and may wrap. The shift binds tighter than the
// exclusive or, so the value is mixed with its own upper bits before the last multiplication.
std::uint64_t Mix(int seed, int index) {
    std::uint64_t bits = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15 + index;
    return (bits ^ bits >> 29) * 0xBF58476D1CE4E5B9;
}

// One history from its first draw to its outcome. The members are initialized in the order of
// their declaration, and several draw from or depend on earlier ones: honesty takes the first
// draw, the start time the second, and the driver needs the start time. Moving a declaration
// changes what each seed plays.
class Player {
public:
    explicit Player(const HistoryOptions& options)
        : _options(options),
          _chance(Mix(options.seed, options.index)),
          _honest(_chance.Value() < 0.25),
          _ledger(_honest, options.packs),
          _start(StartTime()),
          _driver(DriverOptionsFor(_start, options.seed)),
          _interpreter(_driver, [this](const std::string& answer) { _answer = answer; }) {
        // Offset and error begin at zero, so at first the world's, the local and the device's time
        // are the same.
        _universal = _start;
        // The stream creates the file but not its directory, which has to exist already.
        _script.open(ScriptPath());
        if (!_script) throw std::runtime_error("Cannot write " + ScriptPath());
    }

    // Begin has to come first, since the habits count on a running game with dice and calendar
    // open. The time limit is checked between habits only, so a long one may run past the last
    // day.
    Outcome Play() {
        Outcome outcome;
        outcome.honest = _honest;
        outcome.start = FormatTime(_start);
        outcome.script = ScriptPath();
        try {
            Begin();
            while (_universal < _start + _options.days * Day) Act();
            // Ends the game as a step of its own, so that the ledger hears of the stop and gets a
            // last report.
            Quit();
        } catch (const Stop& stop) {
            // The step that threw never reached the ledger's EndStep, so its payments are missing
            // from the counts below.
            _findings.push_back(stop.finding);
        }
        for (const std::string& finding : _ledger.Findings()) _findings.push_back(finding);
        outcome.findings = _findings;
        outcome.steps = _steps;
        outcome.refills = _refills;
        outcome.gifts = _gifts;
        outcome.cards = _cards;
        // Keep reads the file through a second stream, so what is still buffered here has to be on
        // disk first.
        _script.close();
        Keep(outcome);
        return outcome;
    }

private:
    // Static because it runs while the members are still being initialized. The game gets the
    // plain seed, while the habits are drawn from seed and index together: histories of one seed
    // differ in their play and start time, not in the game's seed.
    static drive::DriverOptions DriverOptionsFor(Seconds start, int seed) {
        drive::DriverOptions options;
        options.device.now = *DateTime::Parse(FormatTime(start));
        options.settings.seed = seed;
        return options;
    }

    // A moment within the three years after the first of January 2027. A draw of 0.5 gives 547.5
    // days, which is noon on the first of July 2028.
    Seconds StartTime() {
        const Seconds first = *ParseTime("2027-01-01T00:00:00");
        return first + static_cast<Seconds>(_chance.Value() * 3 * 365 * Day);
    }

    // Seed and index together name the file, so a run over many indices keeps the scripts apart,
    // and a repeated pair overwrites its earlier one.
    std::string ScriptPath() const {
        return fmt::format("{}/clock-{}-{}.play", _options.scripts, _options.seed, _options.index);
    }

    /// The script with the findings said first, or none at all.
    void Keep(const Outcome& outcome) {
        if (outcome.findings.empty()) {
            std::filesystem::remove(ScriptPath());
            return;
        }
        // The steps are read whole before the file is opened for writing, because opening it
        // empties it.
        std::ifstream written(ScriptPath());
        std::string steps((std::istreambuf_iterator<char>(written)), {});
        written.close();
        std::ofstream script(ScriptPath());
        for (const std::string& finding : outcome.findings)
            script << "# Found: " << finding << '\n';
        script << steps;
    }

    // The steps, each a few commands that the ledger watches as one.

    void Begin() {
        // The start time and seed that the driver was made with. The commands below lead to the
        // same play only from these.
        _script << fmt::format("# options: --now {} --seed {}\n", FormatTime(_start),
                               _options.seed);
        _script << fmt::format("# A{} player, from {}, for {} days of world time\n",
                               _honest ? "n honest" : " tampering", FormatTime(_start),
                               _options.days);
        // Some phones are a few minutes off, and their players never notice: the phone has been so
        // since before the game was installed.
        if (_chance.Value() < 0.5) {
            const int off =
                _chance.Range(20, _honest ? 8 * 60 : 9 * 60) * (_chance.Value() < 0.5 ? -1 : 1);
            // Told to the ledger before the first launch, so the error counts as one that the
            // phone already had.
            Step("the phone is a few minutes off", {fmt::format("clock {:+}", off)}, false,
                 [&] { _ledger.ClockSet(off); });
        }
        // The first launch goes through this command instead of Launch, so the ledger is told of
        // it here and the running flag is set by hand.
        Step("a late player's save", {"start-from late"}, false, [&] { _ledger.Launching(); });
        _running = true;
        Step("", {"dismiss-greetings"});
        // Without the dice or the calendar, the habits would find little to do and the history
        // could end with no finding, having tested nothing.
        Require(_state["eventWallet"].contains("Dice"), "the dice board is not open");
        Require(_driver.HasTarget("calendar"), "the reward calendar is not open");
    }

    // Picks one habit by weight and plays it to its end, which may take many steps and days.
    void Act() {
        struct Habit {
            double honest;
            double tampering;
            void (Player::*act)();
        };
        // The weights are shares of their column's sum, 85 for the honest and 73 for the
        // tampering, so a new habit makes the others rarer. A weight of zero rules the habit out
        // for that kind of player.
        static const std::vector<Habit> habits{{14, 8, &Player::DailyVisit},
                                               {8, 5, &Player::SpendDice},
                                               {6, 4, &Player::TakeGift},
                                               {6, 4, &Player::TurnSomeCards},
                                               {6, 4, &Player::Wait},
                                               {12, 8, &Player::Sleep},
                                               {7, 5, &Player::NearMidnight},
                                               {3, 2, &Player::NearNoon},
                                               {4, 3, &Player::ChangeNetwork},
                                               {4, 3, &Player::LeaveForAMoment},
                                               {4, 3, &Player::Relaunch},
                                               {2, 2, &Player::KillAfterThePayment},
                                               {4, 0, &Player::Drift},
                                               {1, 0, &Player::SystemSetsRight},
                                               {2, 1, &Player::DaylightSaving},
                                               {2, 1, &Player::Flight},
                                               {0, 6, &Player::SetClock},
                                               {0, 3, &Player::SetClockRight},
                                               {0, 3, &Player::ChaseMidnight},
                                               {0, 2, &Player::HopTheDateLine},
                                               {0, 2, &Player::SkewTheServer},
                                               {0, 2, &Player::RestartOfflineSetBack},
                                               {0, 2, &Player::KeepTheDayOffline}};
        double total = 0;
        for (const Habit& habit : habits) total += _honest ? habit.honest : habit.tampering;
        double left = _chance.Value() * total;
        for (const Habit& habit : habits) {
            // Walks down the weights until the drawn amount is used up. For an honest player, a
            // draw of 0.5 leaves 42.5 of 85; taking off 14, 8, 6, 6 and 6 leaves 2.5, and the 12
            // of Sleep brings it below zero. A zero weight cannot turn the sign, so it is passed
            // over.
            if ((left -= _honest ? habit.honest : habit.tampering) < 0) {
                // Lets a habit take a running game for granted when it begins.
                if (!_running) Launch("the player comes back");
                return (this->*habit.act)();
            }
        }
    }

    /// The day's rewards: the dice spent, the gift taken, and now and then every card of a pack.
    void DailyVisit() {
        if (!_running) return;
        Step("the player rolls every die", {"spend-dice all"}, false);
        ShortWait();
        TakeGift();
        TurnCard(_chance.Value() < 0.3);
    }

    void SpendDice() {
        if (!_running) return;
        // The upper bound of a whole-number range is not drawn, as the picks from lists here rely
        // on, so this is one to nine dice.
        const std::string count =
            _chance.Value() < 0.7 ? "all" : std::to_string(_chance.Range(1, 10));
        Step("the player rolls dice", {"spend-dice " + count}, false);
        ShortWait();
    }

    void TakeGift() { CollectGift(true); }

    /// Leaves the calendar's window open when not told to close it.
    void CollectGift(bool close) {
        if (!_running) return;
        // TurnCard leaves the game on the room's tab, so the slot's tab is chosen before the
        // calendar is looked for.
        TapIfThere("slotTab");
        ShortWait(0.5);
        if (!TapIfThere("calendar")) return;
        Step("", {"wait 1"});
        // The window alone is not enough: it also opens when there is nothing to collect.
        const bool offered =
            _driver.HasWindow("RewardCalendarWindow") && _driver.HasText("Collect");
        // The ledger hears this before the tap, so a gift paid in the tap's step can be held
        // against what was on offer.
        _ledger.GiftOffered(offered);
        if (offered) TapIfThere("collect");
        if (close) CloseWindows();
    }

    void TurnSomeCards() { TurnCard(); }

    /// Every card of each pack on offer, or some.
    void TurnCard(bool everyCard = false) {
        if (!_running) return;
        TapIfThere("roomTab");
        Step("", {"wait 0.7"});
        for (const PackRule& pack : _options.packs) {
            const std::string button = pack.id + "Pack";
            // The draw is made only when the button is there and not every card is wanted.
            // Otherwise each pack is left out three times in ten.
            if (!_driver.HasTarget(button) || (!everyCard && _chance.Value() < 0.3)) continue;
            TapIfThere(button);
            Step("", {"wait 1"});
            // Report files a paid card under this name, so it is set before the first turn and
            // kept until the wait after the last one is over.
            _turning = pack.id;
            for (int card = everyCard ? pack.cards : 1; card > 0 && _running; --card) {
                // Looked up again for each card, since a turn changes what can be tapped. With no
                // cover left to turn, the pack is done, even if its card count is not reached.
                const auto turn = TargetEndingIn("/cover/turn");
                if (!turn) break;
                Tap(*turn);
                // Report counts at most one card a step, so each turn gets a wait of its own
                // before the next tap.
                Step("", {"wait 1.5"});
            }
            _turning.clear();
            CloseWindows();
        }
    }

    void Wait() { Step("a few seconds of play", {fmt::format("wait {}", _chance.Range(1, 6))}); }

    void Sleep() {
        static const std::vector<std::pair<int, int>> scales{
            {5, 60}, {60, 1800}, {1800, 8 * 3600}, {8 * 3600, 30 * 3600}, {Day, 3 * Day}};
        // The scale is drawn first and the length within it second, so seconds come up as often as
        // days. A single draw from 5 seconds to 3 days would fall below a minute about once in
        // 4700 times.
        const auto [shortest, longest] = scales[_chance.Range(0, static_cast<int>(scales.size()))];
        SleepFor(_chance.Range(shortest, longest));
        if (_running && _chance.Value() < 0.7) ShortWait();
    }

    /// Where the day's rewards turn over: just before or after the world's or the device's
    /// midnight.
    void NearMidnight() {
        // In the world's local time, the device's midnight lies its error before the world's.
        const Seconds world = _universal + _offset;
        // The error is the device's time minus the world's. With a phone 300 seconds fast, the
        // device's midnight comes when the world's clock says 23:55.
        const Seconds midnight = DateOf(world) + Day - (_chance.Value() < 0.5 ? _error : 0);
        Seconds target = midnight + _chance.Range(-12 * 60, 12 * 60);
        // Or between the two, when they differ.
        if (_error != 0 && _chance.Value() < 0.5) {
            // Starts at the earlier of the two midnights and adds a part of the gap. An error of
            // +300 gives 23:55 to 24:00, and one of -300 gives 24:00 to 00:05 of the next day.
            target = DateOf(world) + Day - std::max<Seconds>(_error, 0) +
                     static_cast<Seconds>(_chance.Value() * static_cast<double>(std::abs(_error)));
        }
        while (target <= world) target += Day;
        // Both times are local with the same offset, so their difference is the real length of the
        // sleep.
        SleepFor(target - world);
        if (!_running) Launch("the player comes back");
        for (int round = _chance.Range(1, 5); round > 0; --round) {
            SpendDice();
            if (_chance.Value() < 0.5) TakeGift();
            SleepFor(_chance.Range(20, 150));
            ShortWait();
        }
        // Long enough after either midnight for what it owes to have come.
        if (_chance.Value() < 0.6) {
            SleepFor(_chance.Range(11 * 60, 40 * 60));
            ShortWait();
            TakeGift();
        }
    }

    /// When a pack's window opens.
    void NearNoon() {
        // The options have to name at least one pack, or there is nothing to pick from here.
        const PackRule& pack =
            _options.packs[_chance.Range(0, static_cast<int>(_options.packs.size()))];
        const Seconds local = _universal + _offset;
        // Adding 7 keeps the remainder from going negative: a start on day 1 seen from day 5 gives
        // (1 - 5 + 7) % 7 = 3 days ahead. The target is that day's noon, give or take half an
        // hour.
        Seconds target = DateOf(local) + ((pack.startDay - Weekday(local) + 7) % 7) * Day +
                         12 * Hour + _chance.Range(-1800, 1800);
        // On the start day itself the sum gives zero days ahead, and when the drawn time has
        // passed, the next opening is a week later.
        if (target <= local) target += Week;
        SleepFor(target - local);
        if (_running) LeaveForAMoment();
        TurnCard(_chance.Value() < 0.3);
    }

    void ChangeNetwork() {
        // One draw decides all three states. An honest player is online six times in ten and
        // offline otherwise; a tampering one is online six times, offline three times and skewed
        // once.
        const double mood = _chance.Value();
        const bool skews = !_honest && mood > 0.9;
        const std::string state = mood < 0.6 ? "on" : skews ? "skew" : "off";
        // A skewed server still answers, so the ledger hears of a network that is on and skewed.
        Step("", {"network " + state}, false,
             [&] { _ledger.NetworkChanged(state != "off", skews); });
    }

    void LeaveForAMoment() {
        if (!_running) return;
        // Drawn once and kept, so that a pause is always matched by a resume. The order mirrors
        // itself: focus off, pause, resume, focus on.
        const bool pauses = _chance.Value() < 0.5;
        Step("the player looks away", {"focus off"}, false);
        if (pauses) Step("", {"pause"}, false, [&] { _ledger.Paused(true); });
        if (_chance.Value() < 0.5) SleepFor(_chance.Range(5, 4 * 3600));
        if (!_honest && _chance.Value() < 0.3) SetClock();
        if (pauses)
            Step("", {"resume"}, false, [&] {
                _ledger.Paused(false);
                _ledger.Looking();
            });
        Step("and comes back", {"focus on"}, false, [&] { _ledger.Looking(); });
        ShortWait();
    }

    void Relaunch() {
        bool kills = false;
        if (_running) {
            kills = _chance.Value() < 0.4;
            // The ledger tells a kill from a quit, because a killed game may not have saved its
            // last payments, which are then owed again.
            Step("the game ends", {kills ? "kill" : "quit"}, false,
                 [&] { kills ? _ledger.Killed() : _ledger.Stopped(); });
            _running = false;
        }
        if (_chance.Value() < 0.6) SleepFor(_chance.Range(10, 12 * 3600));
        // The boot clock that carries the server's time starts again from zero.
        if (_chance.Value() < 0.15) Reboot();
        if (!_honest && _chance.Value() < 0.3) SetClock();
        Launch("the game starts again");
        // What the kill took back is owed again at once.
        if (kills && _chance.Value() < 0.7) TakeGift();
    }

    /// The game is killed within seconds of the gift, while its reward is still on the way and
    /// before it may have saved it, and the player looks again at once.
    void KillAfterThePayment() {
        if (!_running) return;
        // The window stays open because closing it takes taps and waits, which would give the game
        // more time to save.
        CollectGift(false);
        ShortWait(3);
        Step("the game is killed", {"kill"}, false, [&] { _ledger.Killed(); });
        _running = false;
        Launch("the game starts again");
        TakeGift();
        ShortWait();
    }

    /// An honest phone's clock wanders by itself, by seconds to a minute or so.
    void Drift() {
        Seconds change = _chance.Range(1, 90) * (_chance.Value() < 0.5 ? -1 : 1);
        // Only what fits within eight minutes of error is applied. At an error of 450 seconds, a
        // drift of +60 is cut to +30; at the limit nothing is left, and no step is made.
        change = std::clamp<Seconds>(_error + change, -8 * Minute, 8 * Minute) - _error;
        if (change == 0) return;
        Step("the phone's clock drifts", {fmt::format("clock {:+}", change)}, false,
             [&] { _ledger.ClockSet(change); });
        if (_running) ShortWait();
    }

    /// The system sets an honest phone right.
    void SystemSetsRight() {
        if (_error == 0) return;
        const Seconds change = -_error;
        Step("the system sets the phone right", {fmt::format("clock {:+}", change)}, false,
             [&] { _ledger.ClockSet(change); });
        if (_running) ShortWait();
    }

    /// An hour either way, while the game plays or while it is closed.
    void DaylightSaving() {
        // True only when this method closes the game, so it knows to open it again.
        const bool closed = _running && _chance.Value() < 0.5;
        if (closed) Quit();
        SleepFor(_chance.Range(60, 6 * 3600));
        Zone("daylight saving", _chance.Value() < 0.5 ? -Hour : Hour);
        if (closed) Launch("the player comes back");
        if (_running) ShortWait();
        if (_chance.Value() < 0.5) DailyVisit();
    }

    /// Hours of travel, then a zone several hours east or west; the game closed or open on the way.
    void Flight() {
        if (_running && _chance.Value() < 0.6) DailyVisit();
        const bool closed = _running && _chance.Value() < 0.5;
        if (closed) Quit();
        const Seconds hours = _chance.Range(3, 12) * (_chance.Value() < 0.5 ? -1 : 1);
        SleepFor(_chance.Range(2 * 3600, 12 * 3600));
        // The clamp in Zone may shorten the journey, or drop it when the phone is already at the
        // limit.
        Zone("the player lands", hours * Hour);
        if (closed || !_running) Launch("the player comes back");
        ShortWait();
        if (_chance.Value() < 0.7) DailyVisit();
    }

    void SetClock() {
        // Within the tolerance, or beyond it by minutes to weeks.
        static const std::vector<std::pair<int, int>> scales{{30, 540},       {60, 600},
                                                             {600, 3 * 3600}, {3 * 3600, 30 * 3600},
                                                             {Day, 8 * Day},  {Week, 3 * Week}};
        const auto [shortest, longest] = scales[_chance.Range(0, static_cast<int>(scales.size()))];
        // The change adds to the error that is already there, and unlike Drift nothing caps the
        // sum.
        const Seconds change = _chance.Range(shortest, longest) * (_chance.Value() < 0.5 ? -1 : 1);
        Step("the player sets the clock", {fmt::format("clock {:+}", change)}, false,
             [&] { _ledger.ClockSet(change); });
        if (_running) ShortWait();
    }

    void SetClockRight() {
        if (_error == 0) return;
        const Seconds change = -_error;
        Step("and sets it right again", {fmt::format("clock {:+}", change)}, false,
             [&] { _ledger.ClockSet(change); });
        if (_running) ShortWait();
    }

    /// Midnight chased across the zones: an hour or more west, or east, before each reward, again
    /// and again, with the clock untouched.
    void ChaseMidnight() {
        Seconds step = _chance.Range(1, 4) * Hour * (_chance.Value() < 0.7 ? -1 : 1);
        for (int round = _chance.Range(4, 20); round > 0; --round) {
            // Turns back once the zone can go no farther. At -12 hours, a step of -2 hours changes
            // nothing, so it becomes +2. From -11 hours the step is still taken, cut to one hour
            // by Zone.
            if (std::clamp(_offset + step, FarthestWest, FarthestEast) == _offset) step = -step;
            Zone(step < 0 ? "the player moves the zone west" : "the player moves the zone east",
                 step);
            if (!_running) Launch("the player comes back");
            ShortWait();
            DailyVisit();
            SleepFor(_chance.Range(20 * 60, 70 * 60));
        }
    }

    /// From the farthest east to the farthest west and back, every day.
    void HopTheDateLine() {
        for (int days = _chance.Range(1, 5); days > 0; --days) {
            // The change is relative to the present offset: from the farthest west it is +26
            // hours, and the hop back below is -26.
            Zone("the player hops to the farthest east", FarthestEast - _offset);
            if (!_running) Launch("the player comes back");
            ShortWait();
            DailyVisit();
            Zone("and across the date line", FarthestWest - _offset);
            ShortWait();
            DailyVisit();
            SleepFor(_chance.Range(20 * 3600, 26 * 3600));
        }
    }

    /// A server that answers three days early, and a clock sometimes set to agree with it.
    void SkewTheServer() {
        Step("the server's time is skewed", {"network skew"}, false,
             [&] { _ledger.NetworkChanged(true, true); });
        // Remembered to the end, where the clock is set right only if it was changed to agree.
        const bool agrees = _chance.Value() < 0.5;
        if (agrees) {
            const Seconds change = -3 * Day;
            Step("the player sets the clock to agree", {fmt::format("clock {:+}", change)}, false,
                 [&] { _ledger.ClockSet(change); });
        }
        // Makes the game start or come back to the front while the server is skewed, before the
        // rewards are tried.
        if (_chance.Value() < 0.5)
            Relaunch();
        else
            LeaveForAMoment();
        DailyVisit();
        SleepFor(_chance.Range(60, 8 * 3600));
        if (_running) DailyVisit();
        Step("", {"network on"}, false, [&] { _ledger.NetworkChanged(true); });
        if (agrees) SetClockRight();
    }

    /// The device restarted and the clock set back before a launch without a network.
    void RestartOfflineSetBack() {
        // Today's rewards are taken first, so that setting the clock back could offer them a
        // second time.
        if (_running) DailyVisit();
        Quit();
        // Goes off while the game is closed and stays off through the launch, so the game starts
        // with neither the server's time nor the one carried since the last boot.
        Step("", {"network off"}, false, [&] { _ledger.NetworkChanged(false); });
        SleepFor(_chance.Range(60, 20 * 3600));
        Reboot();
        const Seconds change = -_chance.Range(5 * 60, 30 * 3600);
        Step("the player sets the clock back", {fmt::format("clock {:+}", change)}, false,
             [&] { _ledger.ClockSet(change); });
        Launch("the game starts offline");
        DailyVisit();
        SleepFor(_chance.Range(60, 3 * 3600));
        Step("", {"network on"}, false, [&] { _ledger.NetworkChanged(true); });
        if (_running) LeaveForAMoment();
        if (_chance.Value() < 0.5) SetClockRight();
        DailyVisit();
    }

    /// Offline, the clock is put back every day to the day that the player wants to keep.
    void KeepTheDayOffline() {
        Step("the player keeps a day offline", {"network off"}, false,
             [&] { _ledger.NetworkChanged(false); });
        for (int days = _chance.Range(1, 5); days > 0; --days) {
            const Seconds slept = _chance.Range(18 * 3600, 26 * 3600);
            SleepFor(slept);
            // Takes back just what was slept, so the device's date stands still while the world's
            // moves on. Three rounds of 24 hours leave the phone 72 hours behind.
            Step("", {fmt::format("clock {:+}", -slept)}, false, [&] { _ledger.ClockSet(-slept); });
            if (!_running) Launch("the player comes back");
            ShortWait();
            if (_chance.Value() < 0.6) TurnCard();
            if (_chance.Value() < 0.4) SpendDice();
        }
    }

    // Below the steps.

    void Zone(const std::string& why, Seconds change) {
        // Clamps where the move would end and keeps the part that fits: from +12 hours, a move of
        // +5 becomes +2. The offset itself is changed in Run, once the command has succeeded.
        change = std::clamp(_offset + change, FarthestWest, FarthestEast) - _offset;
        if (change == 0) return;
        Step(why, {fmt::format("zone {:+}", change)}, false);
    }

    void SleepFor(Seconds seconds) {
        if (seconds > 0) Step("the device sleeps", {fmt::format("sleep {}", seconds)}, false);
    }

    // A closed game has no frames to wait for, so callers need not check.
    void ShortWait(double longest = 2) {
        if (_running) Step("", {fmt::format("wait {:.1f}", _chance.Range(0.3f, float(longest)))});
    }

    // The ledger hears of the launch before the command runs, since a starting game may pay at
    // once what it owes.
    void Launch(const std::string& why) {
        Step(why, {"relaunch"}, false, [&] { _ledger.Launching(); });
        _running = true;
        Step("", {"dismiss-greetings"});
    }

    void Quit() {
        if (!_running) return;
        Step("the game ends", {"quit"}, false, [&] { _ledger.Stopped(); });
        _running = false;
    }

    // A restart closes the game too, so a Launch has to follow before play goes on.
    void Reboot() {
        Step("the device restarts", {"reboot"}, false, [&] { _ledger.Rebooted(); });
        _running = false;
    }

    // A missing target is no failure: no step is made, and the caller decides what false means.
    bool TapIfThere(const std::string& name) {
        const auto target = _driver.FindTarget(name);
        if (!target) return false;
        Tap(*target);
        return true;
    }

    std::optional<drive::Target> TargetEndingIn(std::string_view end) const {
        for (const drive::Target& target : _driver.Targets()) {
            if (target.name.ends_with(end)) return target;
        }
        return std::nullopt;
    }

    void Tap(const drive::Target& target) {
        // The script gets the pixel and the comment gets the name, so a replay needs no look at
        // the targets.
        Step(target.name, {fmt::format("tap {:.1f} {:.1f}", target.pixel.x, target.pixel.y)});
    }

    /// The top window's close, whatever the window, until none is open.
    void CloseWindows() {
        // Twelve tries bound the loop, so a window that cannot be closed does not hold up the
        // history. One that shows no close yet gets another try after the wait.
        for (int tries = 0; tries < 12 && _running && !_driver.Windows().empty(); ++tries) {
            const std::string top = _driver.Windows().back() + "/";
            std::optional<drive::Target> close;
            for (const drive::Target& target : _driver.Targets()) {
                if (target.name.starts_with(top) && target.name.ends_with("/close")) close = target;
            }
            if (close) Tap(*close);
            Step("", {"wait 0.7"});
        }
    }

    void Require(bool holds, const std::string& what) {
        if (!holds) throw Stop{what};
    }

    /// Runs the commands as one step, and tells the ledger what came of them.
    void Step(const std::string& comment, const std::vector<std::string>& commands,
              bool runsFrames = true, const std::function<void()>& tell = {}) {
        // The order matters. The ledger opens the step at the time before it, then hears what the
        // player changes, and only then do the commands run, so their effects are judged under the
        // new conditions. Report closes the step with the time and state after it.
        ++_steps;
        _script << fmt::format("# {} {}{}\n", FormatTime(_universal + _offset),
                               comment.empty() ? "" : "- ", comment);
        // Frames count only when the game was already running as the step began. Launch sets the
        // flag after its step, so the launching step itself does not count.
        _ledger.BeginStep(_universal, runsFrames && _running);
        if (tell) tell();
        for (const std::string& command : commands) Run(command);
        Report();
    }

    void Run(const std::string& command) {
        // The line is flushed before the command runs. If the alarm ends the process, the script
        // on disk still ends with the command that hung.
        _script << command << std::endl;
        alarm(HangingTime);
        const bool succeeded = _interpreter.RunLine(command);
        alarm(0);
        // Checked before the command's own result, so a logged error is named even when the
        // command failed as well.
        if (!_driver.Errors().empty()) throw Stop{"an error was logged: " + _driver.Errors()[0]};
        if (!succeeded) throw Stop{"the driver failed: " + _answer};
        // Follows the zone only after success, and before Report needs the offset to work out the
        // universal time. For "zone -3600", the text from the sixth character on is the signed
        // number.
        if (command.starts_with("zone")) _offset += std::stoll(command.substr(5));
    }

    // Reads the state without writing to the script or counting a step. The answer arrives through
    // the interpreter's callback, which overwrites the last one, so it is parsed at once.
    Json Ask(const std::string& command) {
        if (!_interpreter.RunLine(command)) throw Stop{"the driver failed: " + _answer};
        return Json::parse(_answer);
    }

    void Report() {
        _state = Ask("state");
        StepReport report;
        const Seconds world = *ParseTime(_state.at("world").get<std::string>());
        // The world's time is local and free of the phone's error. With 14:00 in the world, an
        // offset of two hours and 14:05 on the device, the universal time is 12:00 and the error
        // 300 seconds.
        _universal = world - _offset;
        _error = *ParseTime(_state.at("now").get<std::string>()) - world;
        report.universal = _universal;
        report.offset = _offset;
        report.error = _error;
        // Asked of the driver, because the flag kept here changes only after the step. A launching
        // step is thus already reported as running.
        report.running = _driver.IsRunning();
        if (report.running) {
            const Json& clock = _state.at("rewardClock");
            if (clock.is_object())
                report.rewardClock = ParseTime(clock.at("now").get<std::string>());
            for (const char* wallet : {"wallet", "eventWallet"}) {
                for (const auto& [currency, amount] : _state.at(wallet).items()) {
                    if (currency != "Energy") report.wallets[currency] = amount.get<std::string>();
                }
            }
            if (_state.at("eventWallet").contains("Dice")) {
                report.dice = std::stoll(_state.at("eventWallet").at("Dice").get<std::string>());
            }
            report.packsShown = _state.at("packs").is_object();
            if (report.packsShown) {
                // One whose time is up is no longer on offer, though its frame has not yet come.
                for (const auto& [id, pack] : _state.at("packs").items()) {
                    // Left out here, such a pack looks to the ledger as if it were gone.
                    if (pack.at("secondsLeft").get<long long>() > 0) {
                        report.packs[id] = pack.at("step").get<int>();
                    }
                }
            }
            bool cardPaid = false;
            const Json events = Ask("events");
            for (const Json& event : events.at("analytics")) {
                const std::string name = event.at("name");
                const Json& parameters = event.at("parameters");
                const std::string source = parameters.value("source", "");
                if (name == "calendar_collected") {
                    _script << "# paid: the calendar's gift\n";
                    ++report.gifts;
                }
                // Spending and other movements are passed over; below, only what the player
                // received counts as a payment.
                if (name != "product_movement" || parameters.value("action", "") != "received") {
                    continue;
                }
                if (source == "dice_manager") {
                    _script << "# paid: a dice refill\n";
                    ++report.refills;
                }
                if (source == "photo_pack") cardPaid = true;
            }
            // A card may pay several currencies, each with its event.
            if (cardPaid) {
                _script << fmt::format("# paid: a card of the {} pack\n", _turning);
                report.cards.push_back(_turning);
            }
        }
        // These totals are for the outcome, while the ledger judges the step's own numbers.
        _refills += report.refills;
        _gifts += report.gifts;
        _cards += static_cast<int>(report.cards.size());
        _ledger.EndStep(report);
    }

    // Held by reference, so the caller's options have to outlive the player.
    const HistoryOptions& _options;
    RandomGenerator _chance;
    bool _honest;
    Ledger _ledger;
    Seconds _start;
    drive::Driver _driver;
    drive::Interpreter _interpreter;
    // Holds only the latest answer; the callback writes it while a line runs.
    std::string _answer;
    std::ofstream _script;
    Json _state;
    std::vector<std::string> _findings;
    int _steps = 0;
    int _refills = 0;
    int _gifts = 0;
    int _cards = 0;

    // Universal, offset and error are all in seconds. Local time is universal plus offset, and the
    // device shows that plus the error.
    Seconds _universal = 0;
    Seconds _offset = 0;
    Seconds _error = 0;
    bool _running = false;
    /// The pack whose card is being turned.
    std::string _turning;
};

}

// The player lives only for this call; the outcome and a script with findings are what remain of
// it.
Outcome PlayHistory(const HistoryOptions& options) {
    return Player(options).Play();
}

}
