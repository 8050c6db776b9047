// quorral-bot: plays the whole game by touch and reports its pace. See docs/testing.md.
#include <fmt/format.h>

#include <filesystem>

#include "bot/album_tour.h"
#include "bot/playthrough.h"
#include "core/windows/windows_manager.h"
#include "drive/album.h"
#include "drive/window_arguments.h"
#include "platform/desktop/shared_options.h"

namespace quorral::bot {
namespace {

/// Far beyond the five weeks that the game is tuned for.
constexpr int LongestGame = 56;

// The summary is printed before the checks, so a run that fails them still reports its pace.
void PlayToTheEnd(Playthrough& playthrough) {
    playthrough.PlayDays(LongestGame);
    playthrough.PrintSummary();
    if (!playthrough.IsFinished()) throw drive::DriverError("The last venue is still not complete");
    if (const auto omissions = playthrough.Omissions(); !omissions.empty()) {
        throw drive::DriverError(fmt::format("Never used: {}", fmt::join(omissions, ", ")));
    }
}

/// Adds the screens that the bot had no use for, by touch where a player reaches them, and writes
/// the sheets.
void FinishAlbum(drive::Driver& game, const drive::Album& album) {
    game.DismissGreetings();
    Player player(game);
    TourWindows(player, game);
    ShowTournamentEntry(player, game);
    ShowPlatformScreens(player, game);
    const std::string folder = fmt::format("templates/{}", WindowsManager::DefaultLoadPath);
    // Goes through the window templates by file name. Those that the album has not seen are opened
    // directly, with arguments made for them, given a second on screen and then dismissed.
    for (const std::string& file : GetHost().assets.List(folder)) {
        const std::string window = std::filesystem::path(file).stem();
        if (album.HasSeen(window)) continue;
        fmt::print("Opened by name: {}\n", window);
        game.OpenWindow(window, drive::ArgumentsFor(window));
        game.Wait(1);
        game.DismissGreetings();
    }
    fmt::print("{} sheets\n", album.WriteSheets());
    // Texts that overflow are listed but do not fail the run.
    for (const std::string& text : album.OverflowingTexts()) fmt::print("Too large: {}\n", text);
}

int Main(int argc, char** argv) {
    drive::DriverOptions options;
    options.settings.seed = 1;
    // 0 means play to the end, with its checks; a positive number plays that many days and skips
    // them.
    int days = 0;
    std::string picture;
    std::string albumFolder;
    std::optional<platform::WindowSize> size;

    platform::CommandLine program("Plays Quorral from a new install to its end, by touch.",
                                  "quorral-bot");
    platform::AddSharedOptions(program, options.settings, size);
    program.Add("--days", days, "Stop after so many days, and expect no more than that").Positive();
    program.Add("--data-dir", options.device.dataFolder,
                "An empty folder to leave the save in; without it, data is kept in memory");
    program.Add("--shot", picture, "A PNG file for the screen on which the bot fails");
    program.Add("--album", albumFolder, "A folder for pictures of every screen and window");
    // A status from Parse becomes the exit code, and no game is started.
    if (const auto status = program.Parse(argc, argv)) return *status;
    if (size) options.device.width = size->width;
    if (size) options.device.height = size->height;

    // Declared before the album and the playthrough, which are both built on it and so are
    // destroyed first.
    drive::Driver game(std::move(options));
    std::optional<drive::Album> album;
    // Exists before the first day is played, as FinishAlbum later asks it which windows have been
    // seen.
    if (!albumFolder.empty()) album.emplace(game, albumFolder);
    Playthrough playthrough(game);
    try {
        if (days == 0) {
            PlayToTheEnd(playthrough);
        } else {
            playthrough.PlayDays(days);
            playthrough.PrintSummary();
        }
    } catch (const drive::DriverError&) {
        // The picture is taken before the error leaves this function, and only from a game that is
        // running. Passing the error on to main also means that the album is not finished after a
        // failure.
        if (!picture.empty() && game.IsRunning()) game.Screenshot(picture);
        throw;
    }
    if (album) FinishAlbum(game, *album);
    game.Quit();
    // Checked after Quit, so an error logged while closing fails the run too.
    if (!game.Errors().empty()) throw drive::DriverError(game.Errors().front());
    return 0;
}

}
}

// Turns an escaped exception into a message on stderr and exit code 1.
int main(int argc, char** argv) {
    try {
        return quorral::bot::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-bot: {}\n", error.what());
        return 1;
    }
}
