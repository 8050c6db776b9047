// The configuration of the locations, the upgrade prices and the girls' phrases.
#pragma once

#include "locations/progress/location.h"

namespace quorral::locations::config {

struct GirlData {
    int id = 0;
    std::vector<StepType> steps;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("steps", steps); }
};

struct LocationData {
    int id = 0;
    std::vector<GirlData> girls;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("girls", girls); }
};

struct LocationsData {
    static constexpr auto Key = "locationsData";

    /// Not used: prices come from UpgradeData.
    std::string formula;
    std::vector<LocationData> locations;

    void Describe(RecordFields& fields) {
        fields.Add("formula", formula).Add("locations", locations);
    }
};

struct UpgradeData {
    static constexpr auto Key = "upgrades";

    /// {0} is the start price, {1} the girl's completed steps and {2} the location's id.
    std::string formula;
    /// By the girl's position in her location.
    std::vector<int> startPrices;

    void Describe(RecordFields& fields) {
        fields.Add("formula", formula).Add("startPrices", startPrices);
    }
};

/// Each key template takes a number from 1 to its count.
struct Phrases {
    static constexpr auto Key = "phrases";

    std::string onClickKeyTemplate;
    int onClickKeysCount = 0;
    std::string idlenessKeyTemplate;
    int idlenessKeysCount = 0;
    TimeSpan idlenessTimeSpan;
    /// The phrases of a session's start are not used.
    std::string sessionStartKeyTemplate;
    int sessionStartKeysCount = 0;
    std::string trainingKeyTemplate;
    int trainingKeysCount = 0;

    void Describe(RecordFields& fields) {
        fields.Add("onClickKeyTemplate", onClickKeyTemplate)
            .Add("onClickKeysCount", onClickKeysCount)
            .Add("idlenessKeyTemplate", idlenessKeyTemplate)
            .Add("idlenessKeysCount", idlenessKeysCount)
            .Add("idlenessTimeSpan", idlenessTimeSpan)
            .Add("sessionStartKeyTemplate", sessionStartKeyTemplate)
            .Add("sessionStartKeysCount", sessionStartKeysCount)
            .Add("trainingKeyTemplate", trainingKeyTemplate)
            .Add("trainingKeysCount", trainingKeysCount);
    }
};

}
