// quorral-clock: lives through random days of a player who moves the device's clock, zone and
// network, and holds the daily rewards to their rules. See docs/testing.md.
#include <fmt/format.h>

#include <filesystem>

#include "clock/history.h"
#include "platform/desktop/command_line.h"
#include "platform/files/asset_folder.h"

namespace quorral::clock {
namespace {

// Plays the histories one after another, adds up their outcomes and turns the number of findings
// into the exit code.
int Main(int argc, char** argv) {
    int seed = 1;
    int histories = 20;
    int days = 14;
    std::string scripts = std::filesystem::temp_directory_path();
    platform::CommandLine program(
        "Plays random clock histories and checks the daily rewards against the world's time.",
        "quorral-clock");
    program.ShowDefaults();
    program.Add("--seed", seed, "Decides every history").NonNegative();
    program.Add("--histories", histories, "How many");
    program.Add("--days", days, "Of world time in each");
    program.Add("--scripts", scripts, "Where a history with findings leaves its driver script");
    // A status means that the command line alone has settled the run, so it becomes the exit code
    // and nothing is played.
    if (const auto status = program.Parse(argc, argv)) return *status;

    HistoryOptions options;
    options.seed = seed;
    options.days = days;
    options.scripts = scripts;
    options.packs = ReadPackRules(*platform::AssetFolder().Read("config/PhotoPacks.json"));
    // Thrown before the first history, and caught in main, which reports it and answers 1.
    if (options.packs.empty()) throw std::runtime_error("No photo packs are configured");
    int findings = 0, refills = 0, gifts = 0, cards = 0;
    for (int index = 0; index < histories; ++index) {
        // Only the index changes from round to round. The seed, the days and the packs stay, so it
        // takes the seed and the index together to name a history.
        options.index = index;
        const Outcome outcome = PlayHistory(options);
        fmt::print("history {}: {}, from {}, {} steps\n", index,
                   outcome.honest ? "honest" : "tampering", outcome.start, outcome.steps);
        for (const std::string& finding : outcome.findings) {
            fmt::print("FOUND in history {}: {}\n  {}\n", index, finding, outcome.script);
        }
        findings += static_cast<int>(outcome.findings.size());
        refills += outcome.refills;
        gifts += outcome.gifts;
        cards += outcome.cards;
        // Brings out each history as it ends, even into a pipe or a file, where a crash in a later
        // one would lose the buffered lines.
        std::fflush(stdout);
    }
    fmt::print("{} histories, {} findings; {} refills, {} gifts, {} cards\n", histories, findings,
               refills, gifts, cards);
    // A thrown error gives 1 as well. A run of zero histories has no findings and gives 0.
    return findings == 0 ? 0 : 1;
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::clock::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-clock: {}\n", error.what());
        return 1;
    }
}
