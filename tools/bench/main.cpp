// quorral-bench: measures the game beside a bare reference. See docs/testing.md.
#include <fmt/core.h>

#include "bench/laboratory.h"
#include "bench/measures.h"
#include "bench/report.h"
#include "platform/desktop/command_line.h"

namespace quorral::bench {
namespace {

constexpr int LaunchCount = 5;
// One run gives 199 frame times, as the first frame is not timed.
constexpr int BareFrames = 200;
constexpr int MostTours = 3;
/// No tour begins that would end later than this, so that `--json` answers within a minute.
constexpr double TimeAllowed = 50'000;

// Adds all readings to the laboratory's, so that repeated launches and tours become samples of the
// same names. `deadline` is on the clock of NowMilliseconds.
void MeasureAll(Laboratory& laboratory, double deadline) {
    // The reference runs right beside what it is compared with, under the same load.
    for (int launch = 0; launch < LaunchCount; ++launch) {
        laboratory.RunBare(1);
        laboratory.Measure("launch");
    }
    // The reference runs both before and after the spins, so that a load that drifts meanwhile
    // shows on both sides of them.
    laboratory.RunBare(BareFrames);
    laboratory.Measure("spinning");
    laboratory.RunBare(BareFrames);

    for (int tour = 0; tour < MostTours; ++tour) {
        const double start = NowMilliseconds();
        laboratory.Measure("tour");
        const double end = NowMilliseconds();
        // Assumes that the next tour takes as long as this one: a tour from 20,000 to 32,000 ms
        // predicts an end at 44,000. The first tour runs whatever the time.
        if (end + (end - start) > deadline) break;
    }
}

int Main(int argc, char** argv) {
    // Taken before the laboratory exists, so that making the save uses up allowed time as well.
    const double start = NowMilliseconds();
    bool json = false;
    bool listOpenings = false;
    int spins = 10'000;
    std::string measure;
    std::string dataFolder;
    // The functions capture by reference, so they see the values that parsing puts into
    // `dataFolder` and `spins` later.
    const std::map<std::string, std::function<void()>> measures{
        {"launch", [&] { MeasureLaunch(dataFolder); }},
        {"spinning", [&] { MeasureSpinning(dataFolder); }},
        {"tour", [&] { MeasureTour(dataFolder); }},
        {"endurance", [&] { MeasureEndurance(dataFolder, spins); }}};

    std::vector<std::string> measureNames;
    // The option accepts exactly the map's keys, which is why the lookup by name below finds an
    // entry.
    for (const auto& [name, run] : measures) measureNames.push_back(name);

    platform::CommandLine program("Measures Quorral's speed and memory, without a display.",
                                  "quorral-bench");
    program.AddFlag("--json", json, "Print one object, and leave out the long run of spins");
    program.AddFlag("--openings", listOpenings, "List every window's and screen's worst frame");
    program.Add("--spins", spins, "The length of the long run; 0 leaves it out").ShowDefault();
    const auto folderOption = program.Add("--data-dir", dataFolder, "The save for --measure");
    program.Add("--measure", measure, "Print one measure's raw readings, for a profiler")
        .OneOf(std::move(measureNames))
        .Needs(folderOption);
    if (const auto status = program.Parse(argc, argv)) return *status;
    // This is the path that the laboratory's children take. It must return before a Laboratory is
    // made, or each child would start children of its own.
    if (!measure.empty()) {
        measures.at(measure)();
        return 0;
    }

    Laboratory laboratory;
    MeasureAll(laboratory, start + TimeAllowed);
    if (json) {
        PrintJson(laboratory.readings);
        return 0;
    }
    if (spins > 0) {
        // Goes to the error stream, so that standard output holds only the results.
        fmt::print(stderr, "Spinning {} times; --spins 0 leaves this out.\n", spins);
        laboratory.Measure("endurance", spins);
    }
    PrintTable(laboratory.readings);
    if (listOpenings) PrintOpenings(laboratory.readings);
    return 0;
}

}
}

int main(int argc, char** argv) {
    try {
        // An exception becomes exit code 1, which Laboratory::Run in a parent process takes as a
        // failed measure.
        return quorral::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-bench: {}\n", error.what());
        return 1;
    }
}
