/*
 * Turns the command line into launch settings. ReadOptions fills in the defaults, registers the
 * options and parses; what the user gives then overwrites the defaults. The options in
 * AddSharedOptions that need checking go through one wrapper, which turns a refused value into an
 * InvalidOption naming the expected form.
 */
#include "platform/desktop/options.h"

#include <charconv>
#include <random>

#include "engine/base/strings.h"
#include "platform/desktop/shared_options.h"
#include "platform/files/asset_folder.h"

namespace quorral::platform {
namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

// Takes only a whole number within the limits: "540px" stops at the "p" and is refused. Empty text
// or a number too large for an int leaves the side at 0, which the lower limit refuses.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= SmallestSide && side <= LargestSide ? std::optional(side)
                                                                : std::nullopt;
}

// A relative XDG_DATA_HOME is ignored. With HOME at "/home/player" the answer is
// "/home/player/.local/share/quorral"; with neither variable it lies under the working directory.
std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/quorral";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share/quorral";
}

}

// Splits at the first "x", so "540x960x2" fails: its height would be "960x2", which is not a whole
// number.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(WindowSize{*width, *height}) : std::nullopt;
}

// The options write through the references given here while the program parses, so settings and
// size must outlive that parse.
void AddSharedOptions(CommandLine& program, LaunchSettings& settings,
                      std::optional<WindowSize>& size) {
    const auto add = [&](std::string name, std::string form, std::string help,
                         std::function<bool(const std::string&)> take) {
        // Copies what it captures, because parsing calls it after the parameters of this helper
        // are gone.
        const auto read = [=](const std::string& text) {
            if (!take(text)) throw InvalidOption(fmt::format("'{}' is not a valid {}", text, form));
        };
        program.Add(name, read, help).TypeName(form);
    };
    add("--size", "WIDTHxHEIGHT", "The window's size in pixels (540x960)",
        [&](const std::string& text) { return (size = ParseWindowSize(text)).has_value(); });
    add("--language", "CODE", "The language, en or ru, in place of the one last chosen",
        [&](const std::string& code) {
            settings.language = code;
            // The assets decide which languages are accepted: "en" needs locale/en.json. The asset
            // folder is opened only when this option is given.
            return AssetFolder().Exists(fmt::format("locale/{}.json", code));
        });
    add("--platform", "desktop|android|ios", "What the game takes the device for (desktop)",
        [&](const std::string& text) {
            const auto kind = ParseEnum<PlatformKind>(text);
            if (kind) settings.platform = *kind;
            return kind.has_value();
        });
    program.Add("--seed", settings.seed, "The seed of all chance");
    program.AddFlag("--debug", settings.debug, "Allow the debug page (F1)");
}

std::variant<DesktopOptions, int> ReadOptions(int argc, const char* const* argv) {
    DesktopOptions options;
    options.dataFolder = DefaultDataFolder();
    // Each run gets a seed of its own unless --seed replaces it.
    options.settings.seed = std::random_device()();

    CommandLine program("Quorral: spin, win, and train your club's athletes.", "quorral");
    program.Add("--data-dir", options.dataFolder, "Where the save and the log are kept")
        .ShowDefault();
    AddSharedOptions(program, options.settings, options.size);
    program.Add("--time-server", options.settings.timeServer, "The page that tells the date")
        .ShowDefault();
    program.AddFlag("--verbose", options.verbose, "Print the whole log on the console");
    // Tests whether there is a status, not its value, so a status of 0 also ends here.
    if (const auto status = program.Parse(argc, argv)) return *status;
    return options;
}

}
