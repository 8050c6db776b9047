/*
 * Reads the clock and the process's memory, prints readings as "name value" lines, and parses such
 * lines back into samples. A measured process uses the first half, and the benchmark that started
 * it uses the second.
 */
#include "bench/readings.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace quorral::bench {
namespace {

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number stands in kibibytes after the field's name: "VmRSS: 51200 kB" gives 50. The
        // conversion skips the spaces and stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell a process's memory");
}

}

double NowMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that the allocator maps on their own are counted apart from the rest, so both
    // are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void PrintReading(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
}

double Samples::Percentile(double percent) const {
    if (_values.empty()) throw std::runtime_error("A figure was not measured");
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Takes the nearest rank without interpolating: the median of four values is the second
    // smallest. The clamp gives 0 percent the smallest.
    const int rank = static_cast<int>(std::ceil(percent / 100 * Count()));
    return sorted[std::clamp(rank, 1, Count()) - 1];
}

void ParseReadings(const std::string& output, double startedAt, Readings& readings) {
    std::istringstream lines(output);
    std::string name;
    // Reading stops at the first pair that is not a name and a number.
    for (double value = 0; lines >> name >> value;) {
        readings[name].Add(name.ends_with("_at") ? value - startedAt : value);
    }
}

}
