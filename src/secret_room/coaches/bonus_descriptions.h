// The icon and the texts that describe each coach's bonus.
#pragma once

#include "core/util/list_extensions.h"
#include "secret_room/coaches/coaches_config.h"

namespace quorral::secret_room::config {

struct BonusDescription {
    CoachType type = CoachType::Nurse;
    std::string bonusIcon;
    std::string bonusName;
    std::string bonusActivation;
    std::string bonusUpgrade;
    /// In these two terms {0} is the bonus: of the current level, and of the next.
    std::string bonusSkill;
    std::string bonusNextLevel;

    void Describe(RecordFields& fields) {
        fields.Add("type", type).Add("bonusIcon", bonusIcon).Add("bonusName", bonusName);
        fields.Add("bonusActivation", bonusActivation).Add("bonusUpgrade", bonusUpgrade);
        fields.Add("bonusSkill", bonusSkill).Add("bonusNextLevel", bonusNextLevel);
    }
};

struct BonusDescriptions {
    static constexpr auto Key = "CoachesRoomDescription";

    std::vector<BonusDescription> bonuses;

    /// Null when the type is not described.
    const BonusDescription* Find(CoachType type) const {
        return FindBy(bonuses, &BonusDescription::type, type);
    }
    void Describe(RecordFields& fields) { fields.Add("bonuses", bonuses); }
};

}
