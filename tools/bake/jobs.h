// Runs independent pieces of work on every core.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorral::bake {

struct Job {
    std::string subject;  // What an error message starts with.
    std::function<void()> run;
};

// Runs them all, then throws one error that lists every failure.
void RunJobs(const std::vector<Job>& jobs);

}
