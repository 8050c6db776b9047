/*
 * Carries out the driver's command lines. For each line that is a command, RunLine makes a
 * Commands object, whose Run looks the first word up in a table; the handler found there takes its
 * arguments from the same Words, in order. Whatever fails is thrown, and RunLine turns it into an
 * answer with `ok` false. `include`, `repeat` and `while` run further commands inside their own,
 * so the whole of it still gets one answer. ForEachLine keeps the stack of files being read, which
 * Include and the error messages rely on.
 */
#include "drive/interpreter.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/analytics/analytics_manager.h"
#include "drive/condition.h"
#include "drive/reports.h"
#include "drive/saves.h"
#include "engine/host/stored_settings.h"
#include "engine/locale/localization.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "platform/desktop/options.h"

namespace quorral::drive {
namespace {

// The limit counts the script itself: when a script file is played, 15 includes can nest below it,
// and the 16th throws.
constexpr std::size_t DeepestInclude = 16;

// Trimmed first, so an indented `#` starts a comment too. The test for emptiness must come before
// front(), which has no meaning on an empty text.
bool IsCommand(std::string_view line) {
    return !Trim(line).empty() && Trim(line).front() != '#';
}

// Reads one word as a value of the enum. A word that does not match throws, so no handler goes on
// with a default.
template <class Enum>
Enum Choose(Words& words) {
    const std::string word = words.Next();
    const auto choice = ParseEnum<Enum>(word);
    if (!choice) throw DriverError(fmt::format("'{}' is not one of the choices", word));
    return *choice;
}

// A command is a single line, so a line break to be typed has to be written as backslash and n.
std::string Unescape(std::string text) {
    for (const auto& [escape, meaning] : {std::pair{"\\n", "\n"}, std::pair{"\\b", "\b"}}) {
        // The search resumes at the character just put in. That is no backslash, so it cannot
        // match again and the loop ends.
        for (std::size_t at = 0; (at = text.find(escape, at)) != text.npos;) {
            text.replace(at, 2, meaning);
        }
    }
    return text;
}

}

/// One command being carried out. Whatever goes wrong throws.
class Commands {
public:
    Commands(Interpreter& interpreter, std::string_view line)
        : _interpreter(interpreter),
          _driver(interpreter._driver),
          _device(_driver.Device()),
          _words(line) {}

    Json Run() {
        const std::map<std::string_view, std::function<void()>> commands{
            {"wait", [this] { _driver.Wait(_words.NextNumber()); }},
            {"until", [this] { Until(); }},
            {"expect", [this] { Expect(); }},
            {"see", [this] { _answer = ReportScreen(_driver); }},
            {"state", [this] { _answer = ReportState(_driver); }},
            {"saved", [this] { _answer = ReportSaved(_driver); }},
            {"events", [this] { _answer = TakeEvents(_driver); }},
            {"shot", [this] { Shot(); }},
            {"draw", [this] { Draw(); }},
            {"tap", [this] { Hold(0); }},
            {"tap?", [this] { _answer["tapped"] = _driver.TapIfReachable(_words.Rest()); }},
            {"hold", [this] { Hold(_words.LastNumber(1)); }},
            {"press", [this] { _driver.Press(_words.NextPoint()); }},
            {"move", [this] { _driver.Move(_words.NextPoint()); }},
            {"release", [this] { _driver.Release(); }},
            {"drag", [this] { Drag(); }},
            {"type", [this] { _driver.Type(Unescape(_words.Rest())); }},
            {"set", [this] { SetCurrency(); }},
            {"spend-dice", [this] { SpendDice(); }},
            {"setting", [this] { SetSetting(); }},
            {"language", [this] { SetLanguage(); }},
            {"open", [this] { _driver.OpenWindow(_words.Next()); }},
            {"show", [this] { ShowTemplate(); }},
            {"clock", [this] { _device.clock.Set(TimeSpan::FromSeconds(_words.NextNumber())); }},
            {"sleep", [this] { Sleep(); }},
            {"zone",
             [this] { _device.clock.ShiftZone(TimeSpan::FromSeconds(_words.NextNumber())); }},
            {"network", [this] { _device.network.state = Choose<platform::NetworkState>(_words); }},
            {"ads", [this] { _device.ads.SetState(Choose<platform::AdState>(_words)); }},
            {"focus", [this] { RunningEngine().SetFocused(Choose<Switch>(_words) == Switch::On); }},
            {"pause", [this] { RunningEngine().SetPaused(true); }},
            {"resume", [this] { RunningEngine().SetPaused(false); }},
            {"resize", [this] { Resize(); }},
            {"relaunch", [this] { _driver.Relaunch(); }},
            {"quit", [this] { _driver.Quit(); }},
            {"kill", [this] { _driver.Kill(); }},
            {"reboot", [this] { _driver.Reboot(); }},
            {"start-from", [this] { StartFrom(_driver, Choose<Progress>(_words)); }},
            {"edit-save", [this] { EditSave(); }},
            {"skip-intro", [this] { _driver.SkipIntroduction(); }},
            {"dismiss-greetings", [this] { _driver.DismissGreetings(); }},
            {"include", [this] { Include(); }},
            {"repeat", [this] { Repeat(); }},
            {"while", [this] { While(); }},
        };
        // The name has to be taken first: the handlers find their arguments in what is left of the
        // words.
        const std::string name = _words.Next();
        const auto command = commands.find(name);
        if (command == commands.end()) throw DriverError(fmt::format("Unknown command '{}'", name));
        command->second();
        // Checked after the handler, since only that knows how many words it takes. If this
        // throws, the command is answered as failed although its effects stay.
        _words.RequireEnd();
        // Still an empty object for a command that has nothing to tell, so RunLine then answers
        // just `ok`.
        return _answer;
    }

private:
    // The two words that `focus` takes; as an enum, they can be read by Choose.
    enum class Switch { Off, On };

    // Asks for the running game before the engine is touched, so that `focus`, `pause` and
    // `resume` fail with an error when there is none.
    Engine& RunningEngine() {
        _driver.RequireRunning();
        return GetEngine();
    }

    // The inner command has its own words and answer, and that answer is dropped. What it throws
    // passes through to the command around it.
    void RunInner(std::string_view line) { Commands(_interpreter, line).Run(); }

    // Tests once and does not wait, unlike Until.
    void Expect() {
        const Condition condition = ParseCondition(_driver, _words);
        if (!condition.holds()) throw DriverError("Not so; found " + condition.describeActual());
    }

    void Until() {
        double timeout = Driver::DefaultTimeout;
        // The parser is handed the timeout to overwrite; otherwise the default stands.
        const Condition condition = ParseCondition(_driver, _words, &timeout);
        if (_driver.WaitUntil(condition.holds, timeout)) return;
        // Described only after the wait, so the message tells what was there at the end of it.
        throw DriverError(
            fmt::format("Not so after {} s; found {}", timeout, condition.describeActual()));
    }

    /// Whether the game runs or not.
    void Sleep() {
        const double seconds = _words.NextNumber();
        if (seconds < 0) throw DriverError("The time is out of range: it only runs forward");
        _device.clock.Pass(TimeSpan::FromSeconds(seconds));
    }

    void Shot() {
        _driver.Screenshot(_words.Rest());
        _answer["drawCalls"] = _device.DrawCalls();
    }

    void Draw() {
        _driver.RequireRunning();
        _device.Screenshot();
    }

    // `tap` comes here with 0 seconds, `hold` with a number that may be missing. The target is
    // tried as a point first, and otherwise the whole rest is its name.
    void Hold(std::optional<double> seconds) {
        if (!seconds) throw DriverError("The time to hold is missing");
        if (const auto pixel = _words.OnlyPoint()) return _driver.Hold(*pixel, *seconds);
        _driver.Hold(_words.Rest(), *seconds);
    }

    void Drag() {
        // Each point is read in a statement of its own: C++ does not fix the order in which the
        // arguments of a call are evaluated, so `from` and `to` could be swapped.
        const Vec2 from = _words.NextPoint();
        const Vec2 to = _words.NextPoint();
        _driver.Drag(from, to, _words.NextNumber());
    }

    void SetCurrency() {
        const auto currency = Choose<CurrencyType>(_words);
        _driver.SetCurrency(currency, _words.Rest());
    }

    /// As the die's roll does before the board moves: says so, then takes one die, as long as
    /// there are any. `all` spends every one.
    void SpendDice() {
        _driver.RequireRunning();
        const std::string count = _words.Next();
        using events::frozen_girls::FrozenGirlsEventCurrencyType;
        auto& wallet = ManagersHolder::GetManager<events::frozen_girls::FrozenGirlsEventWallet>();
        auto& analytics = ManagersHolder::GetManager<AnalyticsManager>();
        // `all` starts from the largest int, so in practice the wallet ends the loop. With 3 dice,
        // `spend-dice 5` spends 3 and still succeeds; a count of 0 or less spends none. A count
        // that is no number makes stoi throw.
        for (int left = count == "all" ? std::numeric_limits<int>::max() : std::stoi(count);
             left > 0 && wallet.GetCurrency(FrozenGirlsEventCurrencyType::Dice) > 0; --left) {
            analytics.SendProductMovement(ProductAction::Spent, FrozenGirlsEventCurrencyType::Dice,
                                          "diceboard");
            wallet.DecreaseCurrency(FrozenGirlsEventCurrencyType::Dice, 1);
        }
    }

    void SetSetting() {
        _driver.RequireRunning();
        const std::string key = _words.Next();
        const std::string value = _words.Rest();
        // The form of the value decides its type: 5 is stored as an int, and what does not parse
        // as a number as a string.
        if (const auto number = BigInt::Parse(value)) {
            GetStoredSettings().SetInt(key, number->ToInt());
        } else {
            GetStoredSettings().SetString(key, value);
        }
        GetStoredSettings().Save();
    }

    void EditSave() {
        const std::string type = _words.Next();
        const std::string place = _words.Next();
        // The qualifier is needed: within the class, the bare name finds this method and not the
        // function of saves.h.
        drive::EditSave(_driver, type, place, _words.Next());
    }

    void SetLanguage() {
        _driver.RequireRunning();
        const std::string code = _words.Next();
        Localization::SetCurrentLanguage(code);
        // Read back to learn whether the code was taken. A refused one leaves the device's own
        // setting as it was.
        if (Localization::CurrentLanguage() != code) throw DriverError("No such language");
        _device.settings.language.clear();
        _driver.RunFrames(1);
    }

    void ShowTemplate() {
        _driver.RequireRunning();
        Instantiate(_words.Rest(), Scenes().Kept());
        _driver.RunFrames(1);
    }

    void Resize() {
        const auto size = platform::ParseWindowSize(_words.Next());
        if (!size) throw DriverError("A size is written as 540x960");
        _device.Resize(size->width, size->height);
        _driver.RunFrames(1);
    }

    void Include() {
        const auto& places = _interpreter._places;
        if (places.size() >= DeepestInclude) throw DriverError("The includes go round in a circle");
        // The path is relative to the file that includes, not to the working folder: in `a/b.txt`,
        // `include c.txt` reads `a/c.txt`. An absolute path is used as it is.
        const std::filesystem::path including = places.empty() ? "" : places.back().file;
        _interpreter.ForEachLine(including.parent_path() / _words.Rest(), [this](auto line) {
            try {
                if (IsCommand(line)) RunInner(line);
            } catch (const std::exception& error) {
                // The callback runs before ForEachLine leaves the file, so the last place is still
                // the one that failed. Each level of includes puts its own place in front, as in
                // `a:3: include b: b:2: ...`.
                const auto& [file, number] = _interpreter._places.back();
                throw DriverError(fmt::format("{}:{}: {}: {}", file, number, line, error.what()));
            }
            // A failure leaves by exception, so there is no false to answer, and Include can
            // ignore what ForEachLine returns.
            return true;
        });
    }

    // An inner loop ends at the next semicolon: `repeat 2 repeat 3 tap A; tap B` taps A six times
    // and B twice. The first command that throws ends the whole round.
    void RunEach(std::string_view commands) {
        for (const std::string_view command : Split(commands, ';')) RunInner(command);
    }

    void Repeat() {
        const double count = _words.NextNumber();
        const std::string body = _words.Rest();
        // The count may be a fraction, which rounds up: 2.5 gives three rounds. Zero or less gives
        // none.
        for (int round = 0; round < count; ++round) RunEach(body);
    }

    void While() {
        constexpr int MostRounds = 1000;
        const std::string text = _words.Rest();
        const auto split = text.find(';');
        if (split == text.npos) throw DriverError("Write: while CONDITION; COMMAND; ...");
        Words test(std::string_view(text).substr(0, split));
        // Parsed once, but tested anew before each round, so the body may not run at all.
        const Condition condition = ParseCondition(_driver, test);
        for (int round = 0; condition.holds(); ++round) {
            // Reached only while the condition holds: a loop that comes to its end after exactly
            // 1000 rounds still succeeds.
            if (round == MostRounds)
                throw DriverError(fmt::format("Still so after {} rounds", round));
            RunEach(text.substr(split + 1));
        }
    }

    // Keep the order of these fields: they are initialized as declared, and `_device` is taken
    // from `_driver`.
    Interpreter& _interpreter;
    Driver& _driver;
    platform::HeadlessHost& _device;
    Words _words;
    Json _answer = Json::object();
};

bool Interpreter::RunLine(std::string_view line) {
    if (!IsCommand(line)) return true;
    Json answer{{"ok", true}};
    try {
        answer.update(Commands(*this, line).Run());
    } catch (const std::exception& error) {
        // Replaces the whole answer, so a failed command reports none of its own fields.
        answer = {{"ok", false}, {"error", error.what()}, {"command", Trim(line)}};
        if (!_places.empty()) {
            answer["at"] = fmt::format("{}:{}", _places.back().file, _places.back().line);
        }
    }
    // Errors that the game logged go to the first answer after them, once each. They do not make
    // the command fail, and without any the field is absent.
    while (_errorsReported < _driver.Errors().size()) {
        answer["loggedErrors"].push_back(_driver.Errors()[_errorsReported++]);
    }
    // Without an indent the answer stays on one line. Invalid UTF-8 is replaced, because by
    // default dump throws on it, and here nothing would catch that.
    _output(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    return answer["ok"];
}

bool Interpreter::RunFile(const std::string& path) {
    return ForEachLine(path, [this](std::string_view line) { return RunLine(line); });
}

bool Interpreter::RunStream(std::istream& input) {
    bool succeeded = true;
    // With `&=` the line runs even after a failure; a short-circuiting `&&` would skip it.
    for (std::string line; std::getline(input, line);) succeeded &= RunLine(line);
    return succeeded;
}

bool Interpreter::ForEachLine(const std::string& path,
                              const std::function<bool(std::string_view)>& run) {
    std::ifstream file(path);
    if (!file) throw DriverError("Cannot read " + path);
    // Takes the place off the stack also when `run` throws, as it does for a failed include.
    // Otherwise later errors would name the wrong file.
    struct Leave {
        ~Leave() { places.pop_back(); }
        std::vector<Place>& places;
    };
    // Only once the file is open, so that a failure to read it is reported at the line that asked
    // for it.
    _places.push_back({path, 0});
    const Leave leave{_places};
    for (std::string line; std::getline(file, line);) {
        // Counted before the line runs, so the first is 1. The place is looked up anew each time,
        // since a nested include may move the vector's storage.
        ++_places.back().line;
        if (!run(line)) return false;
    }
    return true;
}

}
