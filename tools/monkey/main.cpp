// quorral-monkey: plays at random and reports what breaks. See docs/testing.md.
#include <fmt/format.h>

#include <filesystem>

#include "drive/saves.h"
#include "monkey/monkey.h"
#include "platform/desktop/command_line.h"
#include "platform/files/asset_folder.h"

namespace quorral::monkey {
namespace {

struct Options {
    int firstSeed = 1;
    int runs = 3;
    int actions = 3000;
    bool draws = false;
    std::string scripts = std::filesystem::temp_directory_path();
};

struct Tally {
    std::int64_t actions = 0;
    int findings = 0;
    /// In how many runs each window and scene was open.
    std::map<std::string, int> reached;
};

/// The seed decides everything, also the player and the platform.
void Run(int seed, const Options& options, Tally& tally) {
    // Progress follows the seed and the platform changes after every third one, so nine seeds in a
    // row meet every pairing: seed 7 gives player 7 % 3 = 1 on platform 7 / 3 % 3 = 2. A negative
    // seed would give negative remainders, hence NonNegative on the option.
    const auto progress = static_cast<drive::Progress>(seed % 3);
    const std::string script = fmt::format("{}/monkey-{}.play", options.scripts, seed);
    fmt::print("seed {}, {} player, {}\n", seed, ToLower(EnumName(progress)), script);
    // A hang ends the process by a signal, which flushes nothing, so the seed has to be out before
    // the run begins.
    std::fflush(stdout);

    drive::DriverOptions device;
    device.settings.seed = seed;
    device.settings.platform = static_cast<PlatformKind>(seed / 3 % 3);
    Session session(device, script);
    Monkey monkey(session, seed);
    monkey.draws = options.draws;
    try {
        session.Do("start-from {}", ToLower(EnumName(progress)));
        monkey.Play(options.actions);
        session.Do("quit");
        // Reached only when every command went well. A Finding, a crash or a hang skips it and
        // leaves the script for a replay.
        std::filesystem::remove(script);
    } catch (const Finding& finding) {
        ++tally.findings;
        fmt::print("FOUND with seed {} after {} actions: {}\n", seed, monkey.ActionsDone(),
                   finding.what());
    }
    // Outside the try, so a run that ended in a finding still counts its actions and what it had
    // reached.
    tally.actions += monkey.ActionsDone();
    for (const std::string& name : session.Reached()) ++tally.reached[name];
}

void Report(const Tally& tally) {
    std::vector<std::string> reached;
    for (const auto& [name, runs] : tally.reached) {
        reached.push_back(fmt::format("{} {}", name, runs));
    }
    std::vector<std::string> missed;
    for (const char* folder : {"templates/Scenes", "templates/Prefabs/UI/Windows"}) {
        for (const std::filesystem::path file : platform::AssetFolder().List(folder)) {
            // Templates are matched by file name without folder or extension, so a scene or window
            // counts as missed when none of the runs reported that name.
            if (!tally.reached.contains(file.stem())) missed.push_back(file.stem());
        }
    }
    fmt::print("reached (runs): {}\nnot reached: {}\n{} actions, {} findings\n",
               fmt::join(reached, ", "), fmt::join(missed, ", "), tally.actions, tally.findings);
}

int Main(int argc, char** argv) {
    Options options;
    platform::CommandLine program("Plays Quorral at random and reports what breaks.",
                                  "quorral-monkey");
    program.ShowDefaults();
    program.Add("--seed", options.firstSeed, "The first run's seed; the others count on")
        .NonNegative();
    program.Add("--runs", options.runs, "New, middle and late players take turns");
    program.Add("--actions", options.actions, "Of each run");
    program.AddFlag("--draw", options.draws, "Also draw a frame now and then");
    program.Add("--scripts", options.scripts, "Where a failed run leaves its driver script");
    if (const auto status = program.Parse(argc, argv)) return *status;

    Tally tally;
    // Only a Finding lets the next seed go on; any other std::exception leaves the loop and ends
    // the program with status 1, without a report.
    for (int run = 0; run < options.runs; ++run) Run(options.firstSeed + run, options, tally);
    Report(tally);
    return tally.findings == 0 ? 0 : 1;
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::monkey::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-monkey: {}\n", error.what());
        return 1;
    }
}
