// The configuration of the dates: the girls, their steps and what they say.
#pragma once

#include "core/wallet/wallet.h"

namespace quorral::events::dates {

enum class BubbleType { Entrance, Click, Win, lose, StepCompleted };

struct RewardData {
    CurrencyType currencyType = CurrencyType::Money;
    /// Before the final scene's coefficient.
    float amount = 0;

    void Describe(RecordFields& fields) {
        fields.Add("currencyType", currencyType).Add("amount", amount);
    }
};

namespace config {

struct StepData {
    /// The chance out of 100 that a pick at this step wins.
    float weight = 0;
    /// The girl's animation stage.
    int level = 0;
    /// The last step's are paid; the others' show what a lost pick gives up.
    std::vector<RewardData> rewards;

    void Describe(RecordFields& fields) {
        fields.Add("weight", weight).Add("level", level).Add("rewards", rewards);
    }
};

struct GirlData {
    int id = 0;
    std::string nameKey;
    std::vector<StepData> steps;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("nameKey", nameKey).Add("steps", steps);
    }
};

struct BubblesData {
    BubbleType type = BubbleType::Entrance;
    /// Terms.
    std::vector<std::string> texts;

    void Describe(RecordFields& fields) { fields.Add("type", type).Add("texts", texts); }
};

struct GirlsConfig {
    static constexpr auto Key = "GirlsEvent";

    std::vector<GirlData> girls;
    std::vector<BubblesData> bubbles;

    void Describe(RecordFields& fields) { fields.Add("girls", girls).Add("bubbles", bubbles); }
};

}
}
