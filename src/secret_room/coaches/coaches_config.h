// The configuration of the coaches, their levels and their bonuses.
#pragma once

#include "core/records/record.h"

namespace quorral::secret_room {

/// The names are part of the keys under which the levels are saved.
enum class CoachType { Nurse, Coach, Analytic };

namespace config {

struct Level {
    /// Of the rise from this level to the next.
    int price = 0;
    /// The chance in percent that the bonus applies.
    int probability = 0;
    /// A percentage; for the nurse, anything above 0 refunds the bet.
    int bonus = 0;

    void Describe(RecordFields& fields) {
        fields.Add("price", price).Add("probability", probability).Add("bonus", bonus);
    }
};

struct Coach {
    int id = 0;
    CoachType type = CoachType::Nurse;
    std::string nameKey;
    std::vector<Level> levels;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("type", type).Add("nameKey", nameKey).Add("levels", levels);
    }
};

struct CoachesRoom {
    static constexpr auto Key = "CoachesRoom";

    TimeSpan freeBonusDuration;
    TimeSpan freeBonusRefreshDuration;
    TimeSpan bonusDuration;
    std::vector<Coach> coaches;

    void Describe(RecordFields& fields) {
        fields.Add("freeBonusDuration", freeBonusDuration);
        fields.Add("freeBonusRefreshDuration", freeBonusRefreshDuration);
        fields.Add("bonusDuration", bonusDuration).Add("coaches", coaches);
    }
};

}
}
