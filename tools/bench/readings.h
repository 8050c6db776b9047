// What a measured process prints, one reading a line, and how the benchmark gathers it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::bench {

inline constexpr int WindowWidth = 540;
inline constexpr int WindowHeight = 960;

/// On a clock that all processes share.
double NowMilliseconds();
/// This process's resident memory, now and at its highest.
double ResidentMegabytes();
double PeakMegabytes();
/// What the allocator has handed out and not had back, in all its arenas. Unlike the resident
/// memory, this leaves out the freed pages that it keeps.
double HeapMegabytes();

void PrintReading(std::string_view name, double value);

class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    int Count() const { return static_cast<int>(_values.size()); }
    /// These throw when there are none.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }

private:
    std::vector<double> _values;
};

using Readings = std::map<std::string, Samples, std::less<>>;

/// Adds the readings in a process's output. Those named "…_at" are moments, and become the time
/// since `startedAt`.
void ParseReadings(const std::string& output, double startedAt, Readings& readings);

}
