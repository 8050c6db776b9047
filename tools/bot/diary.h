// The record of a playthrough: its days, its income by source, and what it left unused.
#pragma once

#include <set>

#include "bot/ledger.h"
#include "platform/headless/fakes.h"

namespace quorral::bot {

/// It prints to standard output, and reads the game, which has to be running.
class Diary {
public:
    void CloseDay(const Accounts& accounts, TimeSpan played);
    void PrintSummary() const;

    /// What a whole playthrough should have done, and this one has not.
    std::vector<std::string> Omissions(const platform::RecordingAnalytics& analytics,
                                       const std::set<std::string>& windowsMet) const;

private:
    void PrintIncome() const;
    Account Total(Feature feature) const;

    int _days = 0;
    /// By the id of the venue in which each day ended.
    std::map<int, Accounts> _accounts;
    std::map<int, int> _daysInVenue;
    std::optional<int> _secretRoomDay;
    int _tournamentPlace = 0;
    int _tournamentPoints = 0;
};

}
