// The configuration of the daily matches, their teams and the girls who can back a bet.
#pragma once

#include "core/records/record.h"

namespace quorral::bets {

enum class BetType { Normal, Premium };

namespace config {

struct Bet {
    BetType type = BetType::Normal;
    /// The range of both teams' odds.
    float minCoefficient = 0;
    float maxCoefficient = 0;
    /// These two are not used.
    float probability = 0;
    std::string rewardFormula;
    /// Of placing, before any girl is added.
    int price = 0;

    void Describe(RecordFields& fields) {
        fields.Add("type", type).Add("minCoefficient", minCoefficient);
        fields.Add("maxCoefficient", maxCoefficient).Add("probability", probability);
        fields.Add("rewardFormula", rewardFormula).Add("price", price);
    }
};

struct Bets {
    static constexpr auto Key = "Bets";

    /// The time of day at which the list is renewed.
    TimeSpan startTime;
    TimeSpan matchTime;
    /// Not used.
    std::string matchResultTemplate;
    /// What each re-draw of a day costs more than the one before.
    int refreshPrice = 0;
    /// One for each match of the list.
    std::vector<Bet> bets;

    void Describe(RecordFields& fields) {
        fields.Add("startTime", startTime).Add("matchTime", matchTime);
        fields.Add("matchResultTemplate", matchResultTemplate);
        fields.Add("refreshPrice", refreshPrice).Add("bets", bets);
    }
};

struct Girl {
    /// Her id in the locations; a higher one also raises the odds more.
    int id = 0;
    int locationId = 0;
    /// A term.
    std::string name;
    std::string avatar;
    int price = 0;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("locationId", locationId).Add("name", name);
        fields.Add("avatar", avatar).Add("price", price);
    }
};

struct Girls {
    static constexpr auto Key = "BetGirls";

    std::vector<Girl> girls;

    void Describe(RecordFields& fields) { fields.Add("girls", girls); }
};

struct Team {
    int id = 0;
    /// A term.
    std::string name;
    std::string avatar;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("name", name).Add("avatar", avatar);
    }
};

/// Each list needs at least two teams.
struct Teams {
    static constexpr auto Key = "BetTeams";

    std::vector<Team> normalTeams;
    std::vector<Team> premiumTeams;

    void Describe(RecordFields& fields) {
        fields.Add("normalTeams", normalTeams).Add("premiumTeams", premiumTeams);
    }
};

}
}
