// The configuration of rock-paper-scissors: the opponents, and the levels of a match.
#pragma once

#include "core/records/record.h"
#include "core/wallet/wallet.h"

namespace quorral::secret_room::rps::config {

struct RPSGirl {
    int id = 0;
    /// Only shown.
    float coefficient = 0;
    std::string name;
    std::string avatar;
    /// The template of her figure, which has a state for each number of levels won.
    std::string instance;
    std::string background;
    /// The level that the coach at her position in the list must have.
    int unlockLevel = 0;
    int price = 0;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("coefficient", coefficient).Add("name", name);
        fields.Add("avatar", avatar).Add("instance", instance).Add("background", background);
        fields.Add("unlockLevel", unlockLevel).Add("price", price);
    }
};

struct RPSGirls {
    static constexpr auto Key = "RPSGirls";

    /// They are counted for one opening of the selection only, so above 1 they never run out.
    int freeAttemptsCount = 0;
    int freeAttemptPrice = 0;
    TimeSpan freeAttemptsRefreshTimeSpan;
    std::vector<RPSGirl> girls;

    void Describe(RecordFields& fields) {
        fields.Add("freeAttemptsCount", freeAttemptsCount);
        fields.Add("freeAttemptPrice", freeAttemptPrice);
        fields.Add("freeAttemptsRefreshTimeSpan", freeAttemptsRefreshTimeSpan).Add("girls", girls);
    }
};

struct Reward {
    CurrencyType type{};
    int minAmount = 0;
    /// Never drawn, unless it equals the minimum.
    int maxAmount = 0;

    void Describe(RecordFields& fields) {
        fields.Add("type", type).Add("minAmount", minAmount).Add("maxAmount", maxAmount);
    }
};

struct Level {
    int id = 0;
    /// In percent.
    int failChance = 0;
    int continuePrice = 0;
    /// Only the first is used.
    std::vector<Reward> rewards;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("failChance", failChance).Add("continuePrice", continuePrice);
        fields.Add("rewards", rewards);
    }
};

struct Levels {
    static constexpr auto Key = "RPSGame";

    std::vector<Level> levels;

    void Describe(RecordFields& fields) { fields.Add("levels", levels); }
};

}
