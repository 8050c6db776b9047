// quorral-absurd-saves: puts absurd values into every field of a save, one at a time, and checks
// that the game still starts and plays. See docs/testing.md.
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <ranges>
#include <regex>
#include <set>

#include "bets/bets_manager.h"
#include "core/ads/ads_reward_manager.h"
#include "core/ads/video_reward_manager.h"
#include "core/energy/energy_manager.h"
#include "core/network/network_time_provider.h"
#include "core/save/data_saver.h"
#include "core/save/save_file.h"
#include "core/shop/pack.h"
#include "core/shop/packs_manager.h"
#include "engine/host/stored_settings.h"
#include "events/dates/room_event_manager.h"
#include "events/dates/roses_manager.h"
#include "events/frozen_girls/dice_manager.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "monkey/monkey.h"
#include "monkey/way_home.h"
#include "platform/desktop/command_line.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/rps/rps_selection_window.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::monkey {
namespace {

using Json = nlohmann::ordered_json;

/// Enough to place bets, join the tournament and leave marks in most records.
constexpr int ActionsBeforeTheSave = 2500;

// The save and the settings as file contents, with the device's local time when they were taken.
// Later sessions start at that time, so the countdowns in the save are still running when they
// load it.
struct Installation {
    std::string save;
    std::string settings;
    DateTime now;
};

template <class T>
T& Get() {
    return ManagersHolder::GetManager<T>();
}

/// A pack that the play let expire waits for its next week, and one that it completed never comes
/// again; the save is to hold one running now, and starts from none.
void ForgetPhotoPacks(DataFolder& folder) {
    using rewards::photo_packs::PackProgress;
    // This edits the file and not the managers, so it belongs between a quit and the next launch.
    // A missing save makes value() throw.
    DataStorage storage = DecodeSave(folder.Read(SaveFile::Name).value());
    for (SavedObject& object : storage.containers) {
        if (!object.Is<std::vector<PackProgress>>()) continue;
        // The list is emptied but its object keeps its place, so the save still holds one of every
        // type it held before.
        object = SavedObject::Of(std::vector<PackProgress>());
    }
    folder.Write(SaveFile::Name, EncodeSave(storage));
}

/// Sets every countdown that the save keeps running, as a player in the middle of everything leaves
/// them: a save without them would hide the faults of their dates.
void RunEveryCountdown(Session& session, DateTime start) {
    using events::frozen_girls::FrozenGirlsEventCurrencyType;
    // The tournament and the week's photo packs run at set times: after the play's days and
    // moves of the clock, the world goes back to the start of the game, with the clock right,
    // on a device restarted since, whose boot clock carries nothing of the time it ran ahead.
    session.Do("quit");
    // The hour is added to the time noted before the play began, so whatever the play did to the
    // clock drops out.
    session.Device().clock.Reset(start + TimeSpan::FromHours(1));
    session.Device().clock.Restart();
    ForgetPhotoPacks(session.Device().data);
    session.Do("network on");
    session.Do("relaunch");
    session.Do("wait 5");
    // Read only after the clock was reset and the game relaunched, so the dates built from it lie
    // ahead in the new time.
    const DateTime now = DateTime::Now();

    auto& photoPacks = Get<rewards::photo_packs::PhotoPackManager>();
    const auto packs = photoPacks.GetActivePacks();
    // A pack at step 0 has no progress to save. One step is completed, because
    // RequireEveryCountdownRunning asks for an active pack with a step above 0.
    if (!packs.empty() && photoPacks.GetStep(packs.front().id) == 0) {
        photoPacks.CompleteStep(packs.front().id);
    }
    Get<events::frozen_girls::FrozenGirlsEventWallet>().SetCurrency(
        FrozenGirlsEventCurrencyType::Dice, 0);
    auto& calendar = Get<rewards::calendar::CalendarManager>();
    // A reward still waiting to be taken means that no countdown to the next one runs. Taking it
    // starts that wait; if none is waiting, the calendar is left as it is.
    if (calendar.IsRewardAvailable()) calendar.IncreaseIndex();
    auto& bets = Get<bets::BetsManager>();
    // If no bet is on offer and none from the play is running, nothing happens here and
    // RequireEveryCountdownRunning reports the bet.
    if (!bets.GetAvailableBets().empty()) bets.PlaceBet(0, 0, {});

    auto& wallet = Get<QuorralWallet>();
    // Energy and roses refill only below their maximum, so both are set to half of it: far enough
    // from full that the refill is still going when the save is loaded and checked.
    wallet.SetCurrency(CurrencyType::Energy, EnergyManager::MaxEnergy / 2);
    wallet.SetCurrency(CurrencyType::Roses, events::dates::RosesManager::MaxRoses / 2);
    auto& wheel = Get<rewards::daily_bonus::DailyBonusManager>();
    // A positive time left means that the wait for the spin already runs, and only a spin that is
    // due has to be used up.
    if (wheel.GetTimeLeft() <= TimeSpan()) wheel.MakeAttempt();
    // The two ad ladders and the two fixed videos are kept by different managers, so each of the
    // four needs its own call. The ladders must leave index 0, and the videos must become
    // unavailable.
    Get<AdsCoinsManager>().OnVideoWatched();
    Get<AdsEnergyManager>().OnVideoWatched();
    Get<VideoRewardManager>().AdsEnergyRewardReceived();
    Get<VideoRewardManager>().AdsCoinsRewardReceived();

    auto& coaches = Get<secret_room::CoachesBonusManager>();
    // The free bonus serves two countdowns, the bonus itself and the wait for the next free one.
    // If it is refused, a bonus of one hour is started directly, so that one is active in either
    // case.
    if (!coaches.ActivateFreeBonus(secret_room::CoachType::Nurse)) {
        coaches.ActivateBonus(secret_room::CoachType::Nurse, TimeSpan::FromHours(1));
    }
    auto& dates = Get<events::dates::RoomEventManager>();
    dates.ActivateResetTimer(dates.Config().girls.at(0).id);
    // This date is stored under the window's own key and not by a manager, so it is written
    // straight into the DataSaver, and RequireEveryCountdownRunning reads it back from there.
    Get<DataSaver>().PutData(secret_room::rps::RPSSelectionWindow::RefreshDateKey,
                             now + TimeSpan::FromHours(1));
    // Offered in the tournament's last days; the end of an earlier one, in the play, closed it.
    if (Pack* pack = Get<PacksManager>().GetPack(WinterTournamentPack::Id)) {
        pack->SetCompleted(false);
        pack->SetAvailable(true);
    }
    session.Do("wait 1");
}

/// Throws unless each countdown runs in the game that the save starts.
void RequireEveryCountdownRunning(Session& session) {
    // Main calls this in a new session launched from the installation, so it tests what came
    // through saving and loading, not what RunEveryCountdown set in memory. A countdown added
    // there needs its check here, or it could stop unnoticed.
    const DateTime now = DateTime::Now();
    std::vector<std::string> stopped;
    // Names are gathered and thrown together at the end, so one run shows every countdown that
    // stopped and not just the first.
    const auto require = [&](bool running, std::string_view what) {
        if (!running) stopped.emplace_back(what);
    };

    const auto& photoPacks = Get<rewards::photo_packs::PhotoPackManager>();
    require(std::ranges::any_of(photoPacks.GetActivePacks(),
                                [&](const auto& pack) {
                                    return photoPacks.GetStep(pack.id) > 0 &&
                                           photoPacks.IsPackActive(pack.id);
                                }),
            "a photo pack with a card turned");
    const auto& dice = Get<events::frozen_girls::DiceManager>();
    require(dice.CurrentDices() == 0 && dice.TimeLeft() > TimeSpan(), "the dice refill");
    const auto& calendar = Get<rewards::calendar::CalendarManager>();
    require(calendar.IsCalendarAvailable() && !calendar.IsRewardAvailable() &&
                calendar.TimeLeft() > TimeSpan(),
            "the reward calendar's next day");
    const auto& bets = Get<bets::BetsManager>();
    bool betRunning = false;
    // One running match is enough. The play may have left other bets that are already over, and
    // those are passed over.
    for (int index = 0; index < std::ssize(bets.GetSelectedBets()); ++index) {
        betRunning |= bets.GetSelectedBetStatus(index) == bets::Status::MatchStarted &&
                      bets.GetSelectedBetTimeLeft(index) > TimeSpan();
    }
    require(betRunning, "a bet's match");
    const auto& wallet = Get<QuorralWallet>();
    require(wallet.GetCurrency(CurrencyType::Energy) < EnergyManager::MaxEnergy &&
                Get<EnergyManager>().TimeLeft() > TimeSpan(),
            "the energy refill");
    require(wallet.GetCurrency(CurrencyType::Roses) < events::dates::RosesManager::MaxRoses &&
                Get<events::dates::RosesManager>().TimeLeft() > TimeSpan(),
            "the roses refill");
    require(Get<rewards::daily_bonus::DailyBonusManager>().GetTimeLeft() > TimeSpan(),
            "the wheel's free spin");
    require(Get<slot_machine::tournament::TournamentManager>().Active(), "the tournament");
    require(Get<AdsCoinsManager>().GetCurrentRewardIndex() > 0 &&
                Get<AdsEnergyManager>().GetCurrentRewardIndex() > 0,
            "the rewarded-ad ladders' reset");
    const auto& videos = Get<VideoRewardManager>();
    require(!videos.IsEnergyWatchRewardAvailable() && !videos.IsMoneyWatchRewardAvailable(),
            "the fixed videos' cool-down");
    const auto& coaches = Get<secret_room::CoachesBonusManager>();
    require(coaches.BonusActive() && coaches.BonusExpirationDate() > now, "a coach's bonus");
    require(!coaches.FreeBonusAvailable() && coaches.FreeBonusRefreshDate() > now,
            "the coaches' free bonus");
    auto& dates = Get<events::dates::RoomEventManager>();
    require(std::ranges::any_of(dates.Girls(),
                                [&](const auto& girl) {
                                    return girl.reset && dates.GetTimeLeft(girl.id) > TimeSpan();
                                }),
            "a date's lock");
    require(Get<DataSaver>().GetData<DateTime>(
                secret_room::rps::RPSSelectionWindow::RefreshDateKey) > now,
            "the secret room's free attempts");
    Pack* pack = Get<PacksManager>().GetPack(WinterTournamentPack::Id);
    require(pack && pack->IsAvailable() && pack->TimeLeft() > TimeSpan(), "the tournament's pack");
    if (!stopped.empty()) {
        // This is no Finding about the game but a bad starting point, so it leaves Main and ends
        // the program before any edit is tried.
        throw std::runtime_error(
            fmt::format("The save to start from has these stopped: {}", fmt::join(stopped, ", ")));
    }
    session.Do("quit");
}

Installation PlayForAWhile(int seed) {
    Session session({});
    session.Do("start-from late");
    // The time is noted before the play, since the play moves the clock and RunEveryCountdown has
    // to return to this moment.
    const DateTime start = session.Device().clock.LocalNow();
    Monkey(session, seed).Play(ActionsBeforeTheSave);
    // The play may stop with the game not running, while RunEveryCountdown begins by quitting it.
    if (!session.Game().IsRunning()) session.Do("relaunch");
    RunEveryCountdown(session, start);
    // The files are read after the quit, when the game no longer writes to them.
    session.Do("quit");
    const DataFolder& folder = session.Device().data;
    return {folder.Read(SaveFile::Name).value(), folder.Read(StoredSettings::FileName).value(),
            session.Device().clock.LocalNow()};
}

// The kind of the present value decides what replaces it: values of the same kind at the edge of
// sense, and for integers and plain text also one of the wrong type. True gives one value, false;
// 12 gives six.
std::vector<Json> AbsurdValuesFor(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_boolean()) return {!value.get<bool>()};
    // Floats are tested first because is_number is true for them as well. 1e300 fits a double but
    // is far beyond a float.
    if (value.is_number_float()) return {-1.0, 1e300};
    if (value.is_number()) return {-1, 0, 99, Limits::min(), Limits::max(), "text"};
    if (value.is_array()) return {Json::array(), Json::array({Json::object()})};
    // What is left here is an object or null, and both become an empty object, which lacks every
    // member that a reader may expect.
    if (!value.is_string()) return {Json::object()};

    const std::string text = value;
    // Dates, big numbers and time spans are all saved as text, so the first parser that accepts
    // the text decides its kind. Reordering these lines can change the edits for text that more
    // than one of them accepts.
    if (DateTime::Parse(text)) return {"0001-01-01", "9999-12-31T23:59:59"};
    // Four hundred nines are beyond the range of a double, which ends near 1.8e308, so any
    // conversion to one overflows.
    if (BigInt::Parse(text)) return {"-5", std::string(400, '9')};
    // Ten million days are over 27,000 years, more than lie between the two dates above, so adding
    // such a span to a date leaves their range.
    if (TimeSpan::Parse(text)) return {"-10000000.00:00", "10000000.00:00"};
    return {"nonsense", 99};
}

/// Of a list, the first and the last element stand for all: the oldest entry and the newest, which
/// is where a running one is. Within an element, the first stands for the lists it holds.
void ListEdits(const std::string& type, const std::string& place, const Json& value,
               std::vector<std::string>& edits, bool bothEnds = true) {
    // A value is replaced as a whole before its members are visited. For {"a":[1,2]} that makes 15
    // edits: one for the object, two for the list and six for each number.
    for (const Json& absurd : AbsurdValuesFor(value)) {
        // The root's place is empty and is written as "/", so that the command keeps its three
        // arguments.
        edits.push_back(
            fmt::format("edit-save {} {} {}", type, place.empty() ? "/" : place, absurd.dump()));
    }
    // Plain values have nothing beneath them, and an empty list has no front() to visit.
    if (!value.is_structured() || value.empty()) return;
    if (!value.is_array()) {
        for (const auto& member : value.items()) {
            ListEdits(type, place + '/' + member.key(), member.value(), edits, bothEnds);
        }
        return;
    }
    // Passing false holds for everything below this element, so lists nested in lists do not
    // double the edits at each level.
    ListEdits(type, place + "/0", value.front(), edits, false);
    // In a list of one, the first element is also the last and would be listed twice.
    if (bothEnds && value.size() > 1) {
        ListEdits(type, fmt::format("{}/{}", place, value.size() - 1), value.back(), edits, false);
    }
}

drive::DriverOptions OptionsAt(const Installation& installation) {
    drive::DriverOptions options;
    options.device.now = installation.now;
    return options;
}

// Leaves the game stopped with the files in place. The caller launches it, which gives Survives
// the moment to change the save before the game reads it.
void Install(Session& session, const Installation& installation) {
    session.Do("quit");
    session.Device().data.Write(SaveFile::Name, installation.save);
    session.Device().data.Write(StoredSettings::FileName, installation.settings);
}

/// The edit with each place in a list written as "*", which names the same field of every entry.
std::string AnyEntry(const std::string& edit) {
    static const std::regex index(R"(/\d+(?=[/ ]))");
    return std::regex_replace(edit, index, "/*");
}

/// Prints what it finds.
bool Survives(const Installation& installation, const std::string& edit) {
    // Each edit gets its own session and the unchanged installation, so no edit sees what an
    // earlier one did.
    Session session(OptionsAt(installation));
    session.allowsDebts = true;
    try {
        Install(session, installation);
        // The edit is passed as an argument and not as the format, because the braces in its JSON
        // would be read as placeholders.
        session.Do("{}", edit);
        session.Do("relaunch");
        RandomGenerator chance;
        FindWayHome(session, chance);
        session.Do("quit");
        return true;
    } catch (const Finding& finding) {
        // Only a Finding counts against the edit; other exceptions pass through and end the run.
        // The edit is cut to 120 characters, since some values alone have 400.
        fmt::print("FOUND with {:.120}: {}\n", edit, finding.what());
        return false;
    }
}

int Main(int argc, char** argv) {
    int seed = 1;
    std::size_t first = 0;
    std::size_t stride = 1;
    bool verbose = false;
    platform::CommandLine program("Starts Quorral from saves with absurd values.",
                                  "quorral-absurd-saves");
    program.Add("--seed", seed, "Of the play that makes the save");
    program.Add("--first", first, "The number of the first edit to try");
    // With a first of 1 and a stride of 4 the edits 1, 5, 9 and so on are tried, so several runs
    // can share the work. A stride of 0 would never reach the end, hence Positive.
    program.Add("--stride", stride, "Try only every Nth edit").Positive();
    program.AddFlag("--verbose", verbose, "Print each edit before it is tried");
    bool list = false;
    program.AddFlag("--list", list, "Print the edits, numbered, and try none");
    std::set<std::string> known;
    program
        .Add(
            "--known",
            [&](const std::string& edits) {
                // One argument may hold several edits, one on each line, and the option may also
                // be repeated. Each must match the AnyEntry form exactly.
                for (const auto line : std::views::split(edits, '\n')) {
                    known.emplace(line.begin(), line.end());
                }
            },
            "An edit, with its places in lists as *, that is known to fail: it fails no run")
        .Repeatable();
    if (const auto status = program.Parse(argc, argv)) return *status;

    const Installation installation = PlayForAWhile(seed);
    {
        // The block ends this session before the first edit opens its own.
        Session session(OptionsAt(installation));
        Install(session, installation);
        session.Do("relaunch");
        session.Do("wait 3");
        RequireEveryCountdownRunning(session);
    }
    std::vector<std::string> edits;
    // The numbers of the edits follow the order of objects and members in this save, so a number
    // means the same edit only for the same save.
    for (const SavedObject& object : DecodeSave(installation.save).containers) {
        ListEdits(object.type, "", object.value.Tree(), edits);
    }
    // The list is made from the save, so even printing it needs the play above.
    if (list) {
        for (std::size_t index = 0; index < edits.size(); ++index) {
            fmt::print("{}: {}\n", index, edits[index]);
        }
        return 0;
    }
    int tried = 0;
    int findings = 0;
    // A first number past the end tries nothing and counts as success.
    for (std::size_t index = first; index < edits.size(); index += stride, ++tried) {
        if (verbose) fmt::print("{}: {:.120}\n", index, edits[index]);
        // Should the game bring down this process, buffered output would be lost, and with it the
        // number of the edit that did it.
        std::fflush(stdout);
        // Known edits are tried all the same, so the output shows when one stops failing: its two
        // lines no longer appear.
        const bool isKnown = known.contains(AnyEntry(edits[index]));
        const bool survives = Survives(installation, edits[index]);
        if (isKnown && !survives) fmt::print("(known, and fails no run)\n");
        findings += !survives && !isKnown;
    }
    fmt::print("{} saves, {} findings\n", tried, findings);
    return findings == 0 ? 0 : 1;
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::monkey::Main(argc, argv);
    } catch (const std::exception& error) {
        // A failed preparation exits with 1, just as findings do; only the message on stderr tells
        // them apart.
        fmt::print(stderr, "quorral-absurd-saves: {}\n", error.what());
        return 1;
    }
}
