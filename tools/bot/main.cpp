// quorral-bot: plays the whole game by touch and reports its pace. See docs/testing.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bot/playthrough.h"
#include "platform/desktop/shared_options.h"

namespace quorral::bot {
namespace {

/// Far beyond the five weeks that the game is tuned for.
constexpr int LongestGame = 56;

void PlayToTheEnd(Playthrough& playthrough) {
    playthrough.PlayDays(LongestGame);
    playthrough.PrintSummary();
    if (!playthrough.IsFinished()) throw drive::DriverError("The last venue is still not complete");
    if (const auto omissions = playthrough.Omissions(); !omissions.empty()) {
        throw drive::DriverError(fmt::format("Never used: {}", fmt::join(omissions, ", ")));
    }
}

int Main(int argc, char** argv) {
    drive::DriverOptions options;
    options.settings.seed = 1;
    int days = 0;
    std::string picture;

    CLI::App program("Plays Quorral from a new install to its end, by touch.", "quorral-bot");
    program.add_option("--seed", options.settings.seed, "The seed of the game's chance");
    program.add_option("--days", days, "Stop after so many days, and expect no more than that")
        ->check(CLI::PositiveNumber);
    program.add_option("--data-dir", options.device.dataFolder,
                       "An empty folder to leave the save in; without it, data is kept in memory");
    program.add_option("--shot", picture, "A PNG file for the screen on which the bot fails");
    if (const auto status = platform::ParseCommandLine(program, argc, argv)) return *status;

    drive::Driver game(std::move(options));
    Playthrough playthrough(game);
    try {
        if (days == 0) {
            PlayToTheEnd(playthrough);
        } else {
            playthrough.PlayDays(days);
            playthrough.PrintSummary();
        }
    } catch (const drive::DriverError&) {
        if (!picture.empty() && game.IsRunning()) game.Screenshot(picture);
        throw;
    }
    game.Quit();
    if (!game.Errors().empty()) throw drive::DriverError(game.Errors().front());
    return 0;
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::bot::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-bot: {}\n", error.what());
        return 1;
    }
}
