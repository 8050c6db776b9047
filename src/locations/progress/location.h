// The saved progress through the locations.
#pragma once

#include "core/records/record.h"

namespace quorral::locations {

enum class StepType { Dialog, Training };

struct Step {
    static constexpr auto SavedName = "Locations.Step";

    StepType step = StepType::Dialog;
    bool completed = false;

    void Describe(RecordFields& fields) { fields.Add("step", step).Add("completed", completed); }
};

/// Her steps are bought in order. The completed ones are her level; of these, the dialogs give
/// her look and the trainings her chat photos.
struct Girl {
    static constexpr auto SavedName = "Locations.Girl";

    int id = 0;
    std::vector<Step> steps;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("steps", steps); }
};

/// Made when the location first becomes current; a later configuration does not change it.
struct Location {
    static constexpr auto SavedName = "Locations.Location";

    int id = 0;
    std::vector<Girl> girls;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("girls", girls); }
};

}
