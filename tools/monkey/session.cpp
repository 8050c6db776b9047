/*
 * Takes each command along one path: write it to the script, execute it under an alarm, then look
 * for logged errors, a failed answer and negative balances. What goes wrong leaves as a Finding,
 * so the code after a Do runs only when these checks have passed. The names of open windows and
 * scenes are gathered on the way.
 */
#include "monkey/session.h"

#include <unistd.h>

namespace quorral::monkey {
namespace {

/// A command that takes this many real seconds has hung, and the alarm ends the process.
constexpr unsigned HangingTime = 120;

}

Session::Session(drive::DriverOptions options, const std::string& scriptPath)
    : _driver(options), _interpreter(_driver, [this](const auto& answer) { _answer = answer; }) {
    // The stream stays closed then, and later writes to it have no effect.
    if (scriptPath.empty()) return;
    _script.open(scriptPath);
    if (!_script) throw std::runtime_error("Cannot write " + scriptPath);
    Comment(fmt::format("options: --seed {} --platform {}", options.settings.seed,
                        ToLower(EnumName(options.settings.platform))));
}

void Session::Tap(const drive::Target& target) {
    Comment(target.name);
    Do("tap {:.1f} {:.1f}", target.pixel.x, target.pixel.y);
}

void Session::Comment(std::string_view text) {
    _script << "# " << text << '\n';
}

void Session::Run(const std::string& command) {
    // The flush in endl matters: a plain newline could leave the command in the buffer when the
    // alarm ends the process.
    _script << command << std::endl;
    const bool wasRunning = _driver.IsRunning();
    alarm(HangingTime);
    const bool succeeded = _interpreter.RunLine(command);
    alarm(0);
    if (!_driver.Errors().empty()) throw Finding("An error was logged: " + _driver.Errors()[0]);

    // Declining the privacy policy quits the game, even in the middle of a gesture.
    const bool quitMeanwhile = wasRunning && !_driver.IsRunning();
    if (!succeeded && !quitMeanwhile) throw Finding(_answer);
    Inspect();
}

void Session::Inspect() {
    const drive::GameState state = _driver.State();
    for (const auto* wallet : {&state.wallet, &state.eventWallet}) {
        for (const auto& [currency, amount] : *wallet) {
            if (amount >= 0 || allowsDebts) continue;
            throw Finding(fmt::format("{} is {}", currency, amount.ToString()));
        }
    }
    // Looked at only between commands, so a window that opens and closes within one is not
    // recorded.
    for (const auto& names : {_driver.Windows(), _driver.SceneNames()}) {
        _reached.insert(names.begin(), names.end());
    }
}

}
