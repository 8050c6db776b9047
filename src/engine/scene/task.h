// Coroutines: a Routine is a list of steps spread over frames, and a Task<T> one with a result.
//
// Write them as member functions that take their arguments by value: a lambda's captures and a
// reference's target may be gone by the next step.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace quorral::inline engine {

/// One started routine with everything it awaits.
struct Fiber;

namespace detail {

struct PromiseBase {
    /// Hands control back to the routine that awaits this one, if any.
    struct Return : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Result : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct Result<void> : PromiseBase {
    void return_void() {}
};

}

/// Does nothing until it is started or awaited. An exception reaches whoever awaits it, and the
/// log when nobody does.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Result<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _handle.promise().fiber = caller.promise().fiber;
        _handle.promise().caller = caller;
        return _handle;
    }
    T await_resume() {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().value);
    }

private:
    friend class Scheduler;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

using Routine = Task<>;

/// What a routine awaits: a condition that is looked at once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::AfterUpdates)
        : _isOver(std::move(isOver)), _phase(phase) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Suspend(*routine.promise().fiber, routine);
    }
    void await_resume() const {}

private:
    void Suspend(Fiber& fiber, std::coroutine_handle<> routine);

    std::function<bool()> _isOver;
    Phase _phase;
};

Wait NextFrame();
/// After this frame's late updates.
Wait EndOfFrame();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double seconds);
Wait Until(std::function<bool()> condition);

/// Runs `job` off the main thread and resumes on it. The job must own all that it touches, since
/// the routine may end first.
Routine RunOnWorker(std::function<void()> job);

template <class Job, class T = std::invoke_result_t<Job>>
Task<T> ComputeOnWorker(Job job) {
    const auto result = std::make_shared<std::optional<T>>();
    co_await RunOnWorker([result, job = std::move(job)]() mutable { result->emplace(job()); });
    co_return std::move(**result);
}

/// Blocks until every worker job has ended.
void WaitForWorkers();

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Fiber> _fiber;
};

/// Runs the routine up to its first wait. It ends with its owner, but unlike a component's
/// `StartRoutine` not when a node becomes inactive.
RoutineHandle StartTask(const Object* owner, Routine routine,
                        const std::function<void(const RoutineHandle&)>& beforeFirstStep = {});

}
