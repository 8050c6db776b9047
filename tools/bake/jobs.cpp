/*
 * Lets threads draw job numbers from a shared counter until none are left, and gathers the errors
 * until all have finished.
 */
#include "bake/jobs.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace quorral::bake {

void RunJobs(const std::vector<Job>& jobs) {
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run();
            } catch (const std::exception& error) {
                // Each job has its own slot, so no lock is needed and the report follows the order
                // of the jobs.
                errors[i] = jobs[i].subject + ": " + error.what();
            }
        }
    };
    // hardware_concurrency may return 0.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();

    std::string report;
    for (const auto& error : errors) {
        if (!error.empty()) report += (report.empty() ? "" : "\n") + error;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}
