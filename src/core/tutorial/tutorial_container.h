// One tutorial: its steps and how far the player is through them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace quorral::inline core {

namespace tutorial {

struct Step {
    std::string id;
    /// The term of the step's hint; empty for a step without one.
    std::string textKey = {};
};

struct StepProgress {
    std::string id;
    bool triggered = false;
    bool completed = false;
};

}

class TutorialContainer : public Object {
public:
    /// Triggers the first step, also of a completed tutorial.
    TutorialContainer(std::string id, std::vector<tutorial::Step> steps, bool completed);

    const std::string& Id() const { return _id; }
    bool Completed() const { return _completed; }
    void SetCompleted(bool completed) { _completed = completed; }
    const std::string& StepId() const { return _currentStepId; }

    /// Finishes the current step; true when another one follows.
    bool MoveNext();
    /// Whether the step has been reached and the tutorial is still running.
    bool IsStepTriggered(std::string_view id) const;
    bool IsStepCompleted(std::string_view id) const;
    /// Whether it is the current step, whether or not the tutorial is completed.
    bool IsStepActive(std::string_view stepId) const;
    /// Throws for an id that is not a step of this tutorial.
    const std::string& GetTextKey(std::string_view id) const;

    /// Makes the first step current and triggers it.
    void Initialize();
    /// Forgets the progress and starts over. A completed tutorial stays completed.
    void Reset();
    void ForceComplete();

    Event<std::string> StepTriggeredEvent;
    Event<std::string> StepCompletedEvent;
    Event<> TutorialCompletedEvent;

private:
    void TriggerStep(const std::string& id);
    const tutorial::StepProgress* FindProgress(std::string_view id) const;

    std::string _id;
    bool _completed;
    std::vector<tutorial::Step> _steps;
    std::vector<tutorial::StepProgress> _progress;
    std::string _currentStepId;
};

}
