/*
 * Drives coroutines across frames. StartTask wraps a routine in a Fiber, adds it to the
 * Scheduler's list and resumes it at once, up to its first wait. A suspending Wait leaves its
 * condition, phase and first frame in the fiber, and Scheduler::Run tests these later and resumes
 * the innermost routine. A fiber is over when its root routine finishes, a handle stops it, a
 * wait's condition throws or its owner's token turns false; a later Run then drops it from the
 * list. Worker jobs join in as futures that a routine polls.
 */
#include "engine/scene/task.h"

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/scene/scheduler.h"
#include "engine/time/game_time.h"

namespace quorral::inline engine {
namespace {

/// Sums of frame lengths fall just short of the round figures that waits are given in.
constexpr double TimeTolerance = 1e-6;

bool IsReady(const std::shared_future<void>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}

struct Fiber {
    Object::Token ownerAlive;
    Routine root;
    /// The innermost awaited routine, which is the one to resume.
    std::coroutine_handle<> current;
    std::function<bool()> isWaitOver{};
    Wait::Phase phase = Wait::Phase::AfterUpdates;
    std::int64_t firstFrame = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && *ownerAlive; }
};

void Wait::Suspend(Fiber& fiber, std::coroutine_handle<> routine) {
    fiber.current = routine;
    fiber.isWaitOver = std::move(_isOver);
    fiber.phase = _phase;
    // A wait begun in frame 10 is first tested in frame 11, so NextFrame cannot end in the frame
    // that began it. An end-of-frame wait can still be over in frame 10.
    fiber.firstFrame = Time().frame + (_phase == Phase::EndOfFrame ? 0 : 1);
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

Wait Seconds(double gameSeconds) {
    return Wait([end = Time().now + gameSeconds - TimeTolerance] { return Time().now >= end; });
}

Wait RealSeconds(double seconds) {
    return Wait([end = Time().realNow + seconds - TimeTolerance] { return Time().realNow >= end; });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Routine RunOnWorker(std::function<void()> job) {
    const std::shared_future<void> result = Service<Scheduler>().StartJob(std::move(job));
    co_await Until([result] { return IsReady(result); });
    // Rethrows what the job threw, now inside the routine, so that it reaches whoever awaits this.
    result.get();
}

void WaitForWorkers() {
    Service<Scheduler>().WaitForJobs();
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() {
    // Only marks the fiber. Destroying the coroutine here would take the frame away from a routine
    // that stops itself.
    if (const auto fiber = _fiber.lock()) fiber->ended = true;
}

RoutineHandle StartTask(const Object* owner, Routine routine,
                        const std::function<void(const RoutineHandle&)>& beforeFirstStep) {
    Scheduler& scheduler = Service<Scheduler>();
    const std::shared_ptr<Fiber> fiber = scheduler.Add(owner, std::move(routine));
    const RoutineHandle handle(fiber);
    // Comes before the first step because that step may already finish the routine.
    if (beforeFirstStep) beforeFirstStep(handle);
    scheduler.Resume(*fiber);
    return handle;
}

std::shared_ptr<Fiber> Scheduler::Add(const Object* owner, Routine routine) {
    // Taken before the move below, which leaves the routine's own handle empty.
    const Routine::Handle handle = routine._handle;
    auto fiber = std::make_shared<Fiber>(owner->LifeToken(), std::move(routine), handle);
    handle.promise().fiber = fiber.get();
    return _fibers.emplace_back(std::move(fiber));
}

void Scheduler::Resume(Fiber& fiber) {
    fiber.current.resume();
    if (!fiber.root._handle.done()) return;
    fiber.ended = true;
    RunLogged("Routine", [&] { fiber.root.await_resume(); });
}

void Scheduler::Run(Wait::Phase phase) {
    const std::int64_t frame = Time().frame;
    // The count is fixed first, so routines started by a step wait for the next Run. Such a start
    // can reallocate the list, hence the index; the fiber itself stays put behind its pointer.
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) {
        Fiber& fiber = *_fibers[i];
        if (!fiber.IsRunning() || fiber.phase != phase || frame < fiber.firstFrame) continue;
        try {
            if (fiber.isWaitOver()) Resume(fiber);
        } catch (const std::exception& error) {
            fiber.ended = true;
            LogError("[Routine] {}", error.what());
        }
    }
    // Ending a routine runs its locals' destructors, so that waits until the list is in order.
    std::vector<std::shared_ptr<Fiber>> ended;
    std::erase_if(_fibers, [&](const std::shared_ptr<Fiber>& fiber) {
        if (fiber->IsRunning()) return false;
        ended.push_back(fiber);
        return true;
    });
}

std::shared_future<void> Scheduler::StartJob(std::function<void()> job) {
    std::erase_if(_jobs, IsReady);
    const auto policy = _inlineWorkers ? std::launch::deferred : std::launch::async;
    const std::shared_future<void> result = std::async(policy, std::move(job)).share();
    // A deferred job never reports itself ready, so without this wait RunOnWorker would poll
    // forever.
    if (_inlineWorkers) result.wait();
    // The last future of an async job blocks on destruction until the job ends. This copy lets a
    // routine that ends early drop its own without blocking.
    return _jobs.emplace_back(result);
}

void Scheduler::WaitForJobs() {
    for (const auto& job : _jobs) job.wait();
}

}
