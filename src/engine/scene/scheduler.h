// Resumes routines when their waits are over, and runs worker jobs.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace quorral::inline engine {

class Scheduler {
public:
    std::shared_ptr<Fiber> Add(const Object* owner, Routine routine);
    void Resume(Fiber& fiber);
    void Run(Wait::Phase phase);
    void Clear() { _fibers.clear(); }

    void SetInlineWorkers(bool value) { _inlineWorkers = value; }
    std::shared_future<void> StartJob(std::function<void()> job);
    void WaitForJobs();

private:
    std::vector<std::shared_ptr<Fiber>> _fibers;
    /// Kept here so that a routine can end without waiting for its job.
    std::vector<std::shared_future<void>> _jobs;
    bool _inlineWorkers = false;
};

}
