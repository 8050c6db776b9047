// Runs the measured processes, each fresh and on its own copy of a late save.
#pragma once

#include <filesystem>

#include "bench/readings.h"

namespace quorral::bench {

class Laboratory {
public:
    /// Makes the save, in a temporary folder that ends with this object.
    Laboratory();
    Laboratory(const Laboratory&) = delete;
    ~Laboratory();

    void RunBare(int frames);
    /// Runs this program again, for one of its measures.
    void Measure(const std::string& measure, int spins = 0);

    Readings readings;

private:
    void Run(std::vector<std::string> command);

    std::filesystem::path _folder;
};

}
