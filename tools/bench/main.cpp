// quorral-bench: measures the game beside a bare reference. See docs/testing.md.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/laboratory.h"
#include "bench/measures.h"
#include "bench/report.h"
#include "platform/desktop/shared_options.h"

namespace quorral::bench {
namespace {

constexpr int LaunchCount = 5;
constexpr int BareFrames = 200;
constexpr int MostTours = 3;
/// No tour begins that would end later than this, so that `--json` answers within a minute.
constexpr double TimeAllowed = 50'000;

void MeasureAll(Laboratory& laboratory, double deadline) {
    // The reference runs right beside what it is compared with, under the same load.
    for (int launch = 0; launch < LaunchCount; ++launch) {
        laboratory.RunBare(1);
        laboratory.Measure("launch");
    }
    laboratory.RunBare(BareFrames);
    laboratory.Measure("spinning");
    laboratory.RunBare(BareFrames);

    for (int tour = 0; tour < MostTours; ++tour) {
        const double start = NowMilliseconds();
        laboratory.Measure("tour");
        const double end = NowMilliseconds();
        if (end + (end - start) > deadline) break;
    }
}

int Main(int argc, char** argv) {
    const double start = NowMilliseconds();
    bool json = false;
    bool listOpenings = false;
    int spins = 10'000;
    std::string measure;
    std::string dataFolder;
    const std::map<std::string, std::function<void()>> measures{
        {"launch", [&] { MeasureLaunch(dataFolder); }},
        {"spinning", [&] { MeasureSpinning(dataFolder); }},
        {"tour", [&] { MeasureTour(dataFolder); }},
        {"endurance", [&] { MeasureEndurance(dataFolder, spins); }}};

    CLI::App program("Measures Quorral's speed and memory, without a display.", "quorral-bench");
    program.add_flag("--json", json, "Print one object, and leave out the long run of spins");
    program.add_flag("--openings", listOpenings, "List every window's and screen's worst frame");
    program.add_option("--spins", spins, "The length of the long run; 0 leaves it out")
        ->capture_default_str();
    auto* folderOption = program.add_option("--data-dir", dataFolder, "The save for --measure");
    program.add_option("--measure", measure, "Print one measure's raw readings, for a profiler")
        ->check(CLI::IsMember(measures))
        ->needs(folderOption);
    if (const auto status = platform::ParseCommandLine(program, argc, argv)) return *status;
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
        return quorral::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-bench: {}\n", error.what());
        return 1;
    }
}
