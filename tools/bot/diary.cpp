/*
 * Keeps count of a playthrough day by day and sums it up at the end. CloseDay prints a row for the
 * day and adds its accounts to those of the venue; PrintIncome and Total later draw on these sums,
 * so they tell of closed days alone. Omissions joins the same sums with the analytics' events, the
 * windows met and the game's present state to list what was left out.
 */
#include "bot/diary.h"

#include <fmt/format.h>

#include "bot/player.h"
#include "events/frozen_girls/frozen_girls_manager.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location_controller.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "secret_room/secret_room_locker.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::bot {
namespace {

std::vector<Feature> AllFeatures() {
    std::vector<Feature> features;
    // Counts up from zero until a value has no name, so the enumerators have to follow one another
    // without a gap; one would end the list early.
    for (int value = 0; !EnumName(Feature{value}).empty(); ++value) {
        features.push_back(Feature{value});
    }
    return features;
}

std::size_t FrozenPhotos() {
    const int chatId = Read<events::frozen_girls::FrozenGirlsManager>().GetChatId();
    return Read<locations::photo_chat::ChatManager>().GetMessagesFromChat(chatId).size();
}

void Add(Account& sum, const Account& part) {
    sum.coinsWon += part.coinsWon;
    sum.coinsSpent += part.coinsSpent;
    sum.energyWon += part.energyWon;
}

}

void Diary::CloseDay(const Accounts& accounts, TimeSpan played) {
    constexpr auto Columns = "{:>3} {:>6} {:>6} {:>9} {:>9} {:>9} {:>7} {:>5} {:>8}\n";
    // The heading goes out with the first day, so a playthrough without days prints none.
    if (++_days == 1) {
        fmt::print(Columns, "day", "venue", "steps", "won", "spent", "coins", "+energy", "keys",
                   "minutes");
    }
    const auto& progress = Read<locations::LocationController>();
    const int venue = progress.MaxLocationId();
    // Counted before the accounts are booked, so that a venue in _accounts has at least one day
    // for PrintIncome to divide by.
    ++_daysInVenue[venue];
    // Set once, on the first day that closes with the room unlocked.
    if (!_secretRoomDay && Read<secret_room::SecretRoomLocker>().Unlocked()) _secretRoomDay = _days;
    // The opponents go on gaining points after the end.
    if (const auto& tournament = Read<slot_machine::tournament::TournamentManager>();
        tournament.Active()) {
        // The game counts places from zero. On a day that closes without a running tournament, the
        // last values stay.
        _tournamentPlace = tournament.CurrentPlayerPlace() + 1;
        _tournamentPoints = tournament.CurrentPlayer().points;
    }

    Account day;
    for (const auto& [feature, account] : accounts) {
        Add(day, account);
        Add(_accounts[venue][feature], account);
    }
    // The minutes are whole ones: seven and a half show as 7.
    fmt::print(Columns, _days, venue, progress.CountLocationCompletedSteps(venue), day.coinsWon,
               day.coinsSpent, Balance(CurrencyType::Money), day.energyWon,
               Balance(CurrencyType::Key), played.Ticks() / TimeSpan::FromMinutes(1).Ticks());
    // Shows each row as its day ends, even when the output goes to a file or a pipe, where it
    // would wait in the buffer.
    std::fflush(stdout);
}

void Diary::PrintSummary() const {
    PrintIncome();
    fmt::print("\nIn the tournament: place {} with {} points.\n", _tournamentPlace,
               _tournamentPoints);
    fmt::print("Photos of the frozen girls: {}.\n", FrozenPhotos());
    if (_secretRoomDay) fmt::print("The secret room opened on day {}.\n", *_secretRoomDay);
    fmt::print("Played for {} days.\n", _days);
}

void Diary::PrintIncome() const {
    fmt::print("\n{:<18} {:>9} {:>9} {:>7}  net coins a day, by venue\n", "source", "won", "spent",
               "+energy");
    for (const Feature feature : AllFeatures()) {
        const Account total = Total(feature);
        fmt::print("{:<18} {:>9} {:>9} {:>7}", EnumName(feature), total.coinsWon, total.coinsSpent,
                   total.energyWon);
        for (const auto& [venue, accounts] : _accounts) {
            // A source without an account in the venue prints 0, so that the columns keep in line.
            // The division drops the rest: 1000 coins over 3 days show as 333.
            const int net = accounts.contains(feature) ? accounts.at(feature).NetCoins() : 0;
            fmt::print(" {:>8}", net / _daysInVenue.at(venue));
        }
        fmt::print("\n");
    }
}

Account Diary::Total(Feature feature) const {
    Account total;
    for (const auto& [venue, accounts] : _accounts) {
        if (accounts.contains(feature)) Add(total, accounts.at(feature));
    }
    return total;
}

std::vector<std::string> Diary::Omissions(const platform::RecordingAnalytics& analytics,
                                          const std::set<std::string>& windowsMet) const {
    std::vector<std::string> omissions;
    for (const Feature feature : AllFeatures()) {
        // Summed over the venues, so use in one of them is enough.
        if (Total(feature).IsEmpty()) omissions.emplace_back(EnumName(feature));
    }
    for (const char* event : {"coach_bonus_activated", "coach_free_bonus_activated",
                              "date_completed", "date_revive_free"}) {
        const auto isSent = [=](const auto& routed) { return routed.name == event; };
        if (std::ranges::none_of(analytics.routed, isSent)) omissions.emplace_back(event);
    }
    for (const char* window : {"PuzzleWindow", "TournamentWindow", "MidweekPhotoPackWindow",
                               "WeekendPhotoPackWindow", "NoEnergyWindow"}) {
        if (!windowsMet.contains(window)) omissions.emplace_back(window);
    }
    if (!Read<rewards::puzzles::PuzzleManager>().IsPuzzleCompleted(1)) {
        omissions.emplace_back("a completed puzzle");
    }
    if (FrozenPhotos() == 0) omissions.emplace_back("a frozen girl's photo");
    return omissions;
}

}
