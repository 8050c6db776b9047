/*
 * Sets the benchmark's readings against their limits and prints them as a table, as one JSON
 * object, or as a list of worst frames. PrintTable and PrintJson both go through Figures, which
 * fetches readings by name through Get and derives ratios, maxima and differences, so the two
 * cannot disagree on a value. A reading that Figures needs and does not find ends the report with
 * an exception. Openings gathers the readings under a prefix, both for the worst window among the
 * figures and for PrintOpenings.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "app/game_initializer.h"

namespace quorral::bench {
namespace {

/// The start-up waits that long on purpose, so that the bar is seen to fill.
constexpr double FillMilliseconds = app::GameInitializer::FinalFillDuration * 1000.0;

// One row of the table. The key and title are views, so their text has to outlive the row, as the
// literals in Figures do.
struct Figure {
    /// Its name in the JSON object; without one it is only in the table.
    std::string_view key;
    std::string_view title;
    double value;
    double limit;
    std::string detail;
    bool isLowerLimit = false;

    // A value equal to its limit still holds, whichever way the limit points.
    bool Holds() const { return isLowerLimit ? value >= limit : value <= limit; }
};

struct Opening {
    std::string name;
    double worstFrame;
};

const Samples& Get(const Readings& readings, std::string_view name) {
    const auto found = readings.find(name);
    // Throwing keeps an absent reading from passing as a zero, which would hold under an upper
    // limit.
    if (found == readings.end()) throw std::runtime_error(fmt::format("No reading of {}", name));
    return found->second;
}

/// The slowest first. Each counts with its median over the tours, so that one hitch of the machine
/// is not taken for the window's.
std::vector<Opening> Openings(const Readings& readings, std::string_view prefix) {
    std::vector<Opening> openings;
    for (const auto& [name, samples] : readings) {
        if (name.starts_with(prefix))
            openings.push_back({name.substr(prefix.size()), samples.Median()});
    }
    std::ranges::sort(openings, std::greater(), &Opening::worstFrame);
    return openings;
}

std::vector<Figure> Figures(const Readings& readings) {
    const auto median = [&](std::string_view name) { return Get(readings, name).Median(); };
    const auto p99 = [&](std::string_view name) { return Get(readings, name).Percentile(99); };
    const auto beside = [&](std::string_view game, std::string_view bare, std::string_view unit) {
        return fmt::format("{0:.1f} {2}; bare {1:.1f} {2}", median(game), median(bare), unit);
    };
    // When no window was toured, at(0) below throws. It comes before windows[0] in its row, and a
    // braced list is evaluated from left to right.
    const std::vector<Opening> windows = Openings(readings, "window:");
    // A ratio divides the game's median by the bare one: frames of 6 ms beside bare ones of 3 ms
    // give 2, within the limit of 2.5. Memory is compared by difference, so 300 MB beside 200 MB
    // counts as 100.
    std::vector<Figure> figures{
        {"launch_ratio", "launch, times bare", median("ready_at") / median("bare_ready_at"), 4,
         beside("ready_at", "bare_ready_at", "ms")},
        {"launch_net_ratio", "  less the bar's last fill",
         (median("ready_at") - FillMilliseconds) / median("bare_ready_at"), 4,
         fmt::format("{:.0f} ms of fill taken out", FillMilliseconds)},
        {"frame_ratio", "frame with coins, times bare", median("coin_frame") / median("bare_frame"),
         2.5, beside("coin_frame", "bare_frame", "ms")},
        {"frame_p99_ms", "  99th percentile, ms", std::max(p99("coin_frame"), p99("spin_frame")),
         16.7,
         fmt::format("{} frames, {} with coins; bare {:.1f} ms",
                     Get(readings, "spin_frame").Count(), Get(readings, "coin_frame").Count(),
                     p99("bare_frame"))},
        {"draw_calls", "  most draw calls", Get(readings, "draw_calls").Max(), 25, "bare 2"},
        {"game_ms", "  the game's own work, ms", median("own_work"), 0.5, ""},
        {"worst_open_ms", "worst frame of a window, ms", windows.at(0).worstFrame, 33,
         fmt::format("{}, of {} windows", windows[0].name, windows.size())},
        {"extra_mb", "peak memory above bare, MB", median("peak") - median("bare_peak"), 120,
         beside("peak", "bare_peak", "MB")},
        {"save_ms", "save on the main thread, ms", median("save"), 1,
         fmt::format("99th percentile {:.2f} ms", p99("save"))},
        {"driver_speed", "driver, times real time", median("driver_speed"), 100, "auto-spinning",
         true},
    };
    if (readings.contains("growth")) {
        // The heap grows in pages of 2 MB, and one of them can be taken by chance.
        constexpr double Noise = 2.5;
        // Beside it, what the heap hands out: when only the resident memory grows, the heap keeps
        // freed pages that it cannot hand out again.
        figures.push_back({"", "memory growth, MB", median("growth"), Noise,
                           fmt::format("over {} spins; heap in use {:+.1f} MB", median("spins"),
                                       median("heap_growth"))});
    }
    return figures;
}

}

void PrintTable(const Readings& readings) {
    fmt::print("{:<30}{:>9}{:>9}\n", "", "measured", "limit");
    for (const Figure& figure : Figures(readings)) {
        // The limit is joined with its sign before padding, so that both share one column. A MISS
        // marks the row and stops nothing.
        fmt::print("{:<30}{:>9.2f}{:>9}  {:<6}{}\n", figure.title, figure.value,
                   fmt::format("{} {}", figure.isLowerLimit ? ">=" : "<=", figure.limit),
                   figure.Holds() ? "ok" : "MISS", figure.detail);
    }
    // Stays 0 if the system has no load average to give. Asking for one value gets the average
    // over the last minute.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("\nLoad average {:.1f} on {} cores, this run included.\n", load,
               std::thread::hardware_concurrency());
}

void PrintJson(const Readings& readings) {
    std::vector<std::string> members;
    for (const Figure& figure : Figures(readings)) {
        // The memory growth has no key and so stays out of the JSON. The others are rounded to
        // four significant digits: 16.678 is written as 16.68.
        if (!figure.key.empty())
            members.push_back(fmt::format("\"{}\": {:.4g}", figure.key, figure.value));
    }
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

void PrintOpenings(const Readings& readings) {
    for (const std::string_view prefix : {"window:", "screen:"}) {
        fmt::print("\n");
        for (const auto& [name, worstFrame] : Openings(readings, prefix)) {
            fmt::print("{:<36}{:>7.1f} ms\n", name, worstFrame);
        }
    }
}

}
