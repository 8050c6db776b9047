// quorral-drive: plays the game from a script or from standard input. See docs/driver.md.
#include <iostream>

#include "drive/driver.h"
#include "drive/interpreter.h"
#include "platform/desktop/shared_options.h"

namespace quorral::drive {
namespace {

int Play(DriverOptions options, const std::string& script) {
    Driver driver(std::move(options));
    // endl flushes, so a program that waits for each answer before it sends the next command is
    // not left hanging.
    Interpreter interpreter(driver, [](const auto& answer) { std::cout << answer << std::endl; });
    const bool succeeded =
        script.empty() ? interpreter.RunStream(std::cin) : interpreter.RunFile(script);
    // Quits before the errors are looked at, so that those logged on the way out count too. Any
    // logged error makes the status 1, even when every command succeeded.
    driver.Quit();
    return succeeded && driver.Errors().empty() ? 0 : 1;
}

int Main(int argc, char** argv) {
    DriverOptions options;
    std::optional<platform::WindowSize> size;
    std::string script;
    bool quiet = false;

    platform::CommandLine program("Plays Quorral without a display, one command a line.",
                                  "quorral-drive");
    platform::AddSharedOptions(program, options.settings, size);
    program.Add("--data-dir", options.device.dataFolder,
                "The data folder; without it, data is kept in memory");
    const auto setClock = [&](const std::string& text) {
        const auto now = DateTime::Parse(text);
        if (!now) throw platform::InvalidOption("a time is written as 2027-03-05T13:00:00");
        options.device.now = *now;
    };
    program.Add("--now", setClock, "The local time at the start, the world's and the device's");
    program.AddFlag("--offline", options.offline, "Start without a network");
    program.AddFlag("--quiet", quiet, "Log only warnings and errors");
    program.Add("script", script, "A file of commands; without it, standard input");
    // The options above are bound by reference and filled in here, so nothing may read them
    // earlier. A status means that the program ends at once.
    if (const auto status = program.Parse(argc, argv)) return *status;

    // Without a size given, the device keeps its default one.
    if (size) options.device.width = size->width;
    if (size) options.device.height = size->height;
    // Logs go to standard error, which leaves standard output to the JSON answers. `quiet` is
    // copied, so this must follow the parsing.
    options.log = [quiet](LogLevel level, std::string_view line) {
        if (!quiet || level != LogLevel::Info)
            fmt::print(stderr, "{}: {}\n", EnumName(level), line);
    };
    return Play(std::move(options), script);
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::drive::Main(argc, argv);
    } catch (const std::exception& error) {
        // Reached, for one, when the script cannot be read: that is thrown outside any command and
        // gets no JSON answer.
        fmt::print(stderr, "quorral-drive: {}\n", error.what());
        return 1;
    }
}
