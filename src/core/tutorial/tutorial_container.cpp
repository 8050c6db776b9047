/*
 * Walks one tutorial through its steps in list order and raises an event at each change. The
 * current step is held by id, and triggering a step appends a progress entry, from which the step
 * queries answer. Finishing the last step completes the tutorial.
 */
#include "core/tutorial/tutorial_container.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/util/list_extensions.h"

namespace quorral::inline core {

TutorialContainer::TutorialContainer(std::string id, std::vector<tutorial::Step> steps,
                                     bool completed)
    : _id(std::move(id)), _completed(completed), _steps(std::move(steps)) {
    // Nobody can have subscribed yet, so this first trigger reaches no listener.
    Initialize();
}

bool TutorialContainer::MoveNext() {
    if (_completed) return false;

    auto* progress = FindBy(_progress, &tutorial::StepProgress::id, _currentStepId);
    // Counts on the entries lying in step order from the first: with the second step current, its
    // index is 1 and `next` is 2.
    const std::size_t next = progress - _progress.data() + 1;
    progress->completed = true;
    StepCompletedEvent.Raise(_currentStepId);

    if (next < _steps.size()) {
        TriggerStep(_steps[next].id);
        return true;
    }
    ForceComplete();
    return false;
}

bool TutorialContainer::IsStepTriggered(std::string_view id) const {
    const auto* progress = FindProgress(id);
    return progress && progress->triggered && !_completed;
}

bool TutorialContainer::IsStepCompleted(std::string_view id) const {
    const auto* progress = FindProgress(id);
    return progress && progress->completed;
}

bool TutorialContainer::IsStepActive(std::string_view stepId) const {
    const auto* progress = FindProgress(stepId);
    return stepId == _currentStepId && progress && progress->triggered;
}

const std::string& TutorialContainer::GetTextKey(std::string_view id) const {
    if (const auto* step = FindBy(_steps, &tutorial::Step::id, id)) return step->textKey;
    throw std::out_of_range(fmt::format("The tutorial '{}' has no step '{}'", _id, id));
}

void TutorialContainer::Initialize() {
    TriggerStep(_steps.at(0).id);
}

void TutorialContainer::Reset() {
    // Leftover entries would shift the positions that MoveNext counts by.
    _progress.clear();
    Initialize();
}

void TutorialContainer::ForceComplete() {
    _completed = true;
    // The flag is set first, so that listeners already see a completed tutorial.
    TutorialCompletedEvent.Raise();
}

void TutorialContainer::TriggerStep(const std::string& id) {
    _currentStepId = id;
    _progress.push_back({.id = id, .triggered = true});
    StepTriggeredEvent.Raise(id);
}

const tutorial::StepProgress* TutorialContainer::FindProgress(std::string_view id) const {
    return FindBy(_progress, &tutorial::StepProgress::id, id);
}

}
