// Plays the game through the driver's commands, writes them down, and objects to what goes wrong.
#pragma once

#include <fstream>
#include <set>

#include "drive/driver.h"
#include "drive/interpreter.h"

namespace quorral::monkey {

/// Something that the game must never do.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Session {
public:
    /// Each command reaches the script file before it runs, so the script outlives a crash. An
    /// empty path writes none.
    explicit Session(drive::DriverOptions options, const std::string& scriptPath = {});

    /// Throws a Finding when the command fails, an error is logged or a balance is negative.
    template <class... Args>
    void Do(fmt::format_string<Args...> command, Args&&... args) {
        Run(fmt::format(command, std::forward<Args>(args)...));
    }
    void Tap(const drive::Target& target);
    void Comment(std::string_view text);

    /// What bypasses `Do` is missing from the script.
    const drive::Driver& Game() const { return _driver; }
    platform::HeadlessHost& Device() { return _driver.Device(); }
    /// The names of the windows and scenes that have been open.
    const std::set<std::string>& Reached() const { return _reached; }

    /// For a save that has negative balances to begin with.
    bool allowsDebts = false;

private:
    void Run(const std::string& command);
    void Inspect();

    drive::Driver _driver;
    drive::Interpreter _interpreter;
    std::string _answer;
    std::ofstream _script;
    std::set<std::string> _reached;
};

}
