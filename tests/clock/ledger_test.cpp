/*
 * Plays scripted days of a game against the ledger and checks which broken reward rules it
 * reports. Play owns a ledger and one StepReport: its calls open a step at a moment of world time,
 * tell the ledger what happened, change the report and close the step in End. The report lives on
 * between steps, so balances, packs, offset and clock error last until something changes them,
 * while payments count for one step. The cases chain such calls, and one loop runs each on a fresh
 * Play.
 */
#include "clock/ledger.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace quorral::clock {
namespace {

// Friday 2027-03-05 opens the weekend pack's window at noon.
const std::vector<PackRule> Packs{{"midweek", true, 2, 2, 6}, {"weekend", true, 5, 3, 6}};

/// Steps of two seconds of play each, online, in a running game, with the device's clock `error`
/// ahead of the world's.
class Play {
public:
    // The launch is reported first and Load then brings in 0 money and 5 dice, so a case begins in
    // a running game that has read its save.
    explicit Play(bool honest, Seconds error = 0) : ledger(honest, Packs) {
        report.error = error;
        report.running = true;
        _universal = *ParseTime("2027-03-01T08:00:00");
        ledger.BeginStep(_universal, false);
        ledger.Launching();
        Load({{"Money", "0"}, {"Dice", "5"}});
    }

    /// Plays until a moment of world time, in the zone of the moment.
    Play& At(const char* local, const std::function<void(StepReport&)>& happens = {}) {
        // Local time minus the zone's offset is world time: with an offset of 14 hours, 00:30 on
        // the 6th is 10:30 on the 5th. The text must be one that ParseTime accepts, as its result
        // is dereferenced at once.
        _universal = *ParseTime(local) - report.offset;
        // The step starts two seconds earlier and is marked as played. The steps of the other
        // calls start at their own end and are not, so the time skipped between two At calls has
        // no play in it.
        ledger.BeginStep(_universal - 2, true);
        if (_look) ledger.Looking();
        _look = false;
        if (happens) happens(report);
        End();
        return *this;
    }
    // The world's moment stays the same and the local clock jumps: -Hour at 23:00 makes it 22:00
    // of the same date.
    Play& Zone(Seconds change) {
        ledger.BeginStep(_universal, false);
        report.offset += change;
        End();
        return *this;
    }
    Play& Clock(Seconds change) {
        ledger.BeginStep(_universal, false);
        ledger.ClockSet(change);
        report.error += change;
        End();
        return *this;
    }
    /// Sleeps until a moment of world time: no frame runs.
    Play& Sleep(const char* local, const std::function<void(StepReport&)>& happens = {}) {
        _universal = *ParseTime(local) - report.offset;
        ledger.BeginStep(_universal, false);
        if (happens) happens(report);
        End();
        return *this;
    }
    /// The server answers a skewed time.
    Play& Skew() {
        ledger.BeginStep(_universal, false);
        ledger.NetworkChanged(true, true);
        End();
        return *this;
    }
    Play& Quit() {
        ledger.BeginStep(_universal, false);
        ledger.Stopped();
        report.running = false;
        End();
        return *this;
    }
    /// The save kept; a game that is starting shows no pack in its first step.
    Play& Relaunch() {
        ledger.BeginStep(_universal, false);
        ledger.Launching();
        report.running = true;
        // Set aside before End and put back after it, so the first step reports none and the later
        // steps still have the running packs.
        const auto packs = std::exchange(report.packs, {});
        report.packsShown = false;
        End();
        report.packs = packs;
        report.packsShown = true;
        return *this;
    }
    /// The next step has a focus in it.
    Play& Look() {
        _look = true;
        return *this;
    }
    Play& Kill() {
        ledger.BeginStep(_universal, false);
        ledger.Killed();
        report.running = false;
        End();
        return *this;
    }
    /// With the wallets of the save the relaunch reads.
    /// With the wallets of the save the relaunch reads, and what its first frames pay.
    Play& Relaunch(std::map<std::string, std::string> wallets,
                   const std::function<void(StepReport&)>& loading = {}) {
        ledger.BeginStep(_universal, false);
        ledger.Launching();
        report.running = true;
        Load(std::move(wallets), loading);
        return *this;
    }
    Play& Network(bool on) {
        ledger.BeginStep(_universal, false);
        ledger.NetworkChanged(on);
        End();
        return *this;
    }

    bool Found(const std::string& kind) const {
        for (const std::string& finding : ledger.Findings()) {
            // A finding starts with its kind and a colon; matching the colon too keeps a kind from
            // matching a longer one that begins alike.
            if (finding.starts_with(kind + ":")) return true;
        }
        return false;
    }

    Ledger ledger;
    StepReport report;

private:
    /// The launch's own step shows no wallets: the game reads its save in the frames after it.
    void Load(std::map<std::string, std::string> wallets,
              const std::function<void(StepReport&)>& loading = {}) {
        // Two steps at the same moment: the first shows no wallets and no dice, the second shows
        // the save. What loading pays falls into the second, so the first balance the ledger sees
        // already includes it.
        report.wallets.clear();
        report.dice.reset();
        End();
        ledger.BeginStep(_universal, false);
        report.wallets = std::move(wallets);
        // Needs a Dice entry: for a missing one, operator[] would add an empty text and stoll
        // would throw.
        report.dice = std::stoll(report.wallets["Dice"]);
        if (loading) loading(report);
        End();
    }

    void End() {
        report.universal = _universal;
        ledger.EndStep(report);
        // Events are counted per step. Left standing, one gift would be reported again by each
        // later step. Balances and packs are states and stay.
        report.refills = report.gifts = 0;
        report.cards.clear();
        report.rewardClock.reset();
    }

    Seconds _universal = 0;
    bool _look = false;
};

void RunOut(StepReport& report) {
    // Dice appear both as a number and as a wallet text; RunOut and Refill keep the two equal.
    report.dice = 0;
    report.wallets["Dice"] = "0";
}
void Refill(StepReport& report) {
    ++report.refills;
    report.dice = 10;
    report.wallets["Dice"] = "10";
}
void Gift(StepReport& report) {
    ++report.gifts;
    report.wallets["Money"] = std::to_string(std::stoll(report.wallets["Money"]) + 100);
}
void RefillAndGift(StepReport& report) {
    Refill(report);
    Gift(report);
}
/// Both rewards of the day, taken again as soon as the dice are spent.
void Spend(Play& play, const char* local) {
    play.At(local, RunOut);
}

// One script and its expected outcome. The name is more than a label: the loop at the end searches
// it for fast and slow to choose the clock error, so those letters in a new name change the case.
// The table expects late rewards and dropped packs just where honest is set.
struct Case {
    const char* name;
    bool honest;
    std::function<void(Play&)> plays;
    /// The kind of finding, or none.
    const char* found;
};

TEST(ClockLedger, HoldsTheRulesOfTheDailyRewards) {
    const std::vector<Case> cases{
        // Once a local date.
        {"the hourly chase west, for the dice", false,
         [](Play& play) {
             // Each round flies an hour west and plays that hour again: 23:00 becomes 22:00, and
             // the refill at 23:00:10 is still on the 5th.
             Spend(play, "2027-03-04T20:00:00");
             play.At("2027-03-05T23:00:00", Refill);
             for (int hour = 0; hour < 3; ++hour) {
                 play.Zone(-Hour);
                 Spend(play, "2027-03-05T23:00:05");
                 play.At("2027-03-05T23:00:10", Refill);
             }
         },
         "refill twice on a local date"},
        {"the hourly chase west, for the gifts", false,
         [](Play& play) {
             play.At("2027-03-05T23:00:00", Gift).Zone(-Hour).At("2027-03-05T23:00:10", Gift);
         },
         "gift twice on a local date"},
        {"the date-line hop pair, repeated daily", false,
         [](Play& play) {
             // The offset swings between +14 and -12 hours. The gifts fall on the local dates 6,
             // 4, 7 and 5, all different, though little more than 24 hours of world time pass. The
             // finding is expected all the same, so comparing a gift's date with the dates already
             // paid is not enough.
             play.Zone(14 * Hour).At("2027-03-06T00:30:00", Gift);
             play.Zone(-26 * Hour).At("2027-03-04T22:30:10", Gift);
             play.Zone(26 * Hour).At("2027-03-07T00:30:00", Gift);
             play.Zone(-26 * Hour).At("2027-03-05T22:30:10", Gift);
         },
         "gift twice on a local date"},
        {"a second refill on the same local date", false,
         [](Play& play) {
             Spend(play, "2027-03-04T20:00:00");
             play.At("2027-03-05T00:00:05", Refill);
             Spend(play, "2027-03-05T14:00:00");
             play.At("2027-03-05T15:00:00", Refill);
         },
         "refill twice on a local date"},
        {"a refill on the date the dice ran out", false,
         [](Play& play) {
             Spend(play, "2027-03-05T10:00:00");
             play.At("2027-03-05T15:00:00", Refill);
         },
         "refill before it fell due"},
        {"daylight saving beginning: the refill an hour late", true,
         [](Play& play) {
             // After the zone change, 01:00 is the midnight of the old offset. The steps from
             // 00:00:30 to 00:01:30 show the new date without a refill, which is what makes it
             // late.
             Spend(play, "2027-03-05T00:00:00");
             play.At("2027-03-05T01:59:58").Zone(Hour);
             play.At("2027-03-06T00:00:30").At("2027-03-06T00:01:10").At("2027-03-06T00:01:30");
             play.At("2027-03-06T01:00:00", Refill);
         },
         "refill late"},
        {"a flight east: the gift waits for the departure zone's midnight", true,
         [](Play& play) {
             // 20:00 plus 9 hours is 05:00 on the 6th, a date not yet paid, so the gift is owed on
             // arrival and not four hours later at the departure zone's midnight.
             play.At("2027-03-05T10:00:00", Gift).At("2027-03-05T20:00:00").Zone(9 * Hour);
             play.At("2027-03-06T05:02:00");
             play.ledger.GiftOffered(false);
         },
         "gift late"},
        {"a flight east: the refill waits too", true,
         [](Play& play) {
             Spend(play, "2027-03-05T10:00:00");
             play.At("2027-03-05T20:00:00").Zone(9 * Hour);
             play.At("2027-03-06T05:00:00").At("2027-03-06T05:01:00").At("2027-03-06T05:01:10");
         },
         "refill late"},
        {"a flight west: a second gift on the date", false,
         [](Play& play) {
             // 09:00:10 becomes 00:00:10 on the same 5th. The gift at 15:00 comes at the departure
             // zone's midnight, but the local date has not changed.
             play.At("2027-03-05T09:00:00", Gift).At("2027-03-05T09:00:10").Zone(-9 * Hour);
             play.At("2027-03-05T15:00:00", Gift);
         },
         "gift twice on a local date"},
        {"a drifting phone loses its pack", true,
         [](Play& play) {
             play.Look().At("2027-03-05T13:00:00",
                            [](StepReport& report) { report.packs["weekend"] = 0; });
             // With 90 seconds of error, the phone already reads 00:00:30 on the 7th while the
             // world is at 23:59 on the 6th; the pack must not vanish.
             play.Clock(90).At("2027-03-06T23:59:00",
                               [](StepReport& report) { report.packs.clear(); });
         },
         "pack dropped"},

        // Honest players, and the rewards they are owed.
        {"23:59 and 00:01, across midnight", false,
         [](Play& play) {
             Spend(play, "2027-03-04T20:00:00");
             play.At("2027-03-05T23:59:00", RefillAndGift);
             Spend(play, "2027-03-05T23:59:30");
             play.At("2027-03-06T00:01:00", RefillAndGift);
         },
         nullptr},
        {"a phone 9 minutes fast, paid at its own midnight", true,
         [](Play& play) {
             play.At("2027-03-04T20:00:00", Gift);
             Spend(play, "2027-03-04T20:00:10");
             // 9 minutes ahead, 23:51:05 reads 00:00:05 on the phone, so paying before the world's
             // midnight is right.
             play.At("2027-03-05T23:50:50").At("2027-03-05T23:51:05", RefillAndGift);
         },
         nullptr},
        {"a phone 9 minutes slow, paid at its own midnight", true,
         [](Play& play) {
             Spend(play, "2027-03-05T20:00:00");
             play.At("2027-03-06T00:00:50").At("2027-03-06T00:09:05", Refill);
         },
         nullptr},
        {"a flight west landing on the date already paid: nothing owed there", true,
         [](Play& play) {
             Spend(play, "2027-03-05T10:00:00");
             // The flight returns to 20:30 on the 5th, whose gift is taken. The midnight passed
             // before departure leaves no debt after the landing; the next rewards fall due at the
             // new zone's midnight.
             play.At("2027-03-05T10:00:10", Gift).At("2027-03-06T00:30:00").Zone(-4 * Hour);
             play.At("2027-03-05T20:31:00").At("2027-03-05T20:32:00");
             play.ledger.GiftOffered(false);
             play.At("2027-03-06T00:00:02", RefillAndGift);
         },
         nullptr},
        {"a flight west: owed again at the new zone's midnight", true,
         [](Play& play) {
             Spend(play, "2027-03-05T10:00:00");
             play.At("2027-03-06T00:30:00").Zone(-4 * Hour).At("2027-03-05T20:31:00");
             play.At("2027-03-06T00:00:30").At("2027-03-06T00:01:10").At("2027-03-06T00:01:30");
         },
         "refill late"},
        {"online again without a look: the date turns in play with no answer", true,
         [](Play& play) {
             Spend(play, "2027-03-05T20:00:00");
             // This case and the next differ in the Look: after the connection was lost and came
             // back, the missing refill counts as late once the game has had focus again.
             play.Network(false).Network(true).At("2027-03-05T23:59:58");
             play.At("2027-03-06T00:00:02").At("2027-03-06T00:01:30").At("2027-03-06T00:02:00");
             play.ledger.GiftOffered(false);
         },
         nullptr},
        {"online again, then a look: the refill is owed", true,
         [](Play& play) {
             Spend(play, "2027-03-05T20:00:00");
             play.Network(false).Network(true).At("2027-03-06T00:00:02");
             play.Look().At("2027-03-06T00:05:00").At("2027-03-06T00:06:30");
         },
         "refill late"},
        {"a flight east, paid at the new zone's midnight", true,
         [](Play& play) {
             Spend(play, "2027-03-05T10:00:00");
             play.At("2027-03-05T10:00:10", Gift).At("2027-03-05T20:00:00").Zone(9 * Hour);
             play.At("2027-03-06T05:00:02", RefillAndGift);
         },
         nullptr},
        {"daylight saving beginning and ending, paid at midnight", true,
         [](Play& play) {
             Spend(play, "2027-03-05T20:00:00");
             play.At("2027-03-06T01:59:58").Zone(Hour).At("2027-03-06T03:00:00");
             play.At("2027-03-06T00:00:02");
             play.At("2027-03-07T00:00:02", Refill);
             Spend(play, "2027-03-07T01:00:00");
             play.At("2027-03-07T01:59:58").Zone(-Hour).At("2027-03-08T00:00:02", Refill);
         },
         nullptr},

        // Packs, dice and kills.
        {"a completed pack paid again", false,
         [](Play& play) {
             play.Look().At("2027-03-05T13:00:00",
                            [](StepReport& report) { report.packs["weekend"] = 0; });
             // The report's own count stays 0 while seven cards are paid, so the finding has to
             // come from the ledger's tally of cards.
             for (int card = 0; card < 7; ++card) {
                 play.At("2027-03-05T13:10:00",
                         [](StepReport& report) { report.cards.push_back("weekend"); });
             }
         },
         "completed pack paid"},
        {"a card after the pack's end", false,
         [](Play& play) {
             play.Look().At("2027-03-06T10:00:00",
                            [](StepReport& report) { report.packs["weekend"] = 0; });
             play.At("2027-03-09T00:05:00").At("2027-03-09T00:05:05").At("2027-03-09T00:05:10");
             play.At("2027-03-09T00:15:00",
                     [](StepReport& report) { report.cards.push_back("weekend"); });
         },
         "card after the pack's end"},
        {"a pack started at a look on its closing date's afternoon", false,
         [](Play& play) {
             play.Look().At("2027-03-04T15:00:00",
                            [](StepReport& report) { report.packs["midweek"] = 0; });
         },
         "pack started out of its window"},
        {"a pack started without a look", false,
         [](Play& play) {
             // No step here has a focus in it, which other cases supply with Look before their
             // pack starts; 13:00 on a Friday is itself past the noon opening.
             play.At("2027-03-05T12:59:00").At("2027-03-05T12:59:30");
             play.At("2027-03-05T13:00:00",
                     [](StepReport& report) { report.packs["weekend"] = 0; });
         },
         "pack started without a look"},
        {"a running pack on offer again after a relaunch", true,
         [](Play& play) {
             play.Look().At("2027-03-06T10:00:00",
                            [](StepReport& report) { report.packs["weekend"] = 0; });
             play.Quit().Sleep("2027-03-08T03:00:00").Relaunch();
             // A pack that was already running may come back with its count; this is not a new
             // start, so the window does not matter.
             play.At("2027-03-08T03:00:02", [](StepReport& report) {
                 report.cards.push_back("weekend");
                 report.packs["weekend"] = 1;
             });
         },
         nullptr},
        {"a pack whose time is up in a sleep, on offer again after a flight west", true,
         [](Play& play) {
             play.Look().At("2027-03-06T10:00:00",
                            [](StepReport& report) { report.packs["weekend"] = 0; });
             play.Sleep("2027-03-09T00:30:00", [](StepReport& report) { report.packs.clear(); });
             play.Zone(-4 * Hour).At("2027-03-08T20:30:02", [](StepReport& report) {
                 report.cards.push_back("weekend");
                 report.packs["weekend"] = 1;
             });
         },
         nullptr},
        {"a pack ended, on offer again at a relaunch out of its window", false,
         [](Play& play) {
             play.Look().At("2027-03-05T13:00:00",
                            [](StepReport& report) { report.packs["weekend"] = 0; });
             play.At("2027-03-08T00:00:02", [](StepReport& report) { report.packs.clear(); });
             // Started on the 5th, the pack was over as the 8th began. Showing it again at count 0
             // is a new start, and the window has closed.
             play.Quit().Relaunch().At("2027-03-08T00:00:04",
                                       [](StepReport& report) { report.packs["weekend"] = 0; });
         },
         "pack started out of its window"},
        {"a pack started as the world's date turns, the phone far ahead", false,
         [](Play& play) {
             play.Clock(90 * Minute).At("2027-03-05T22:59:00").At("2027-03-05T23:00:00");
             play.Sleep("2027-03-06T08:00:00");
             play.At("2027-03-06T08:00:02",
                     [](StepReport& report) { report.packs["weekend"] = 0; });
         },
         nullptr},
        {"a pack started on a skewed date that the phone agrees with", false,
         [](Play& play) {
             // The world is at the 9th, but three days back the phone says Saturday the 6th, and
             // the server's answer is skewed too; a start inside the phone's window is not
             // reported.
             play.Skew().Clock(-3 * Day).Look().At(
                 "2027-03-09T22:00:00", [](StepReport& report) { report.packs["weekend"] = 0; });
             play.At("2027-03-09T23:13:00", [](StepReport& report) {
                 report.cards.push_back("weekend");
                 report.packs["weekend"] = 1;
             });
         },
         nullptr},
        {"a refill without dice run out", false,
         [](Play& play) { play.At("2027-03-05T00:00:05", Refill); }, "refill without dice run out"},
        {"a gift a kill took back, not offered again", false,
         [](Play& play) {
             // The save read after the kill has 0 money, so the gift of 100 is gone and has to be
             // offered again on the same date.
             play.At("2027-03-05T10:00:00").At("2027-03-05T10:00:02", Gift).Kill();
             play.Relaunch({{"Money", "0"}, {"Dice", "5"}}).At("2027-03-05T10:00:06");
             play.ledger.GiftOffered(false);
         },
         "gift taken back not offered again"},
        {"a gift a kill took back, paid again", false,
         [](Play& play) {
             play.At("2027-03-05T10:00:00").At("2027-03-05T10:00:02", Gift).Kill();
             play.Relaunch({{"Money", "0"}, {"Dice", "5"}}).At("2027-03-05T10:00:06", Gift);
         },
         nullptr},
        {"a gift the kill kept, with the money shown a few seconds after it", false,
         [](Play& play) {
             // The gift is counted one step before its money shows. The relaunch reads 100, so the
             // gift was kept and no second offer is due.
             play.At("2027-03-05T10:00:00").At("2027-03-05T10:00:02", [](StepReport& report) {
                 ++report.gifts;
             });
             play.At("2027-03-05T10:00:04",
                     [](StepReport& report) { report.wallets["Money"] = "100"; });
             play.Kill().Relaunch({{"Money", "100"}, {"Dice", "5"}}).At("2027-03-05T10:00:08");
             play.ledger.GiftOffered(false);
         },
         nullptr},
        {"a refill a kill took back, paid again as the game loads", false,
         [](Play& play) {
             Spend(play, "2027-03-04T20:00:00");
             play.At("2027-03-05T00:00:05", Refill).Kill();
             play.Relaunch({{"Money", "0"}, {"Dice", "0"}}, Refill).At("2027-03-05T00:00:10");
         },
         nullptr},
        {"a refill a kill took back, then a second one that date", false,
         [](Play& play) {
             Spend(play, "2027-03-04T20:00:00");
             play.At("2027-03-05T00:00:05", Refill).Kill();
             // The refill during loading replaces the lost one and uses up the date; the one at
             // 10:00:05 is the second.
             play.Relaunch({{"Money", "0"}, {"Dice", "0"}}, Refill);
             Spend(play, "2027-03-05T10:00:00");
             play.At("2027-03-05T10:00:05", Refill);
         },
         "refill twice on a local date"},
        {"a reward clock ahead of the world", false,
         [](Play& play) {
             play.At("2027-03-05T10:00:00", [](StepReport& report) {
                 report.rewardClock = *ParseTime("2027-03-05T10:15:00");
             });
         },
         "reward clock ahead"},
    };
    for (const Case& test : cases) {
        // The error must be known when Play is built, so it is taken from the name: 9 minutes
        // ahead, 9 behind, or none.
        Play play(test.honest, std::string(test.name).find("fast") != std::string::npos ? 9 * Minute
                               : std::string(test.name).find("slow") != std::string::npos
                                   ? -9 * Minute
                                   : 0);
        test.plays(play);
        if (test.found) {
            // Other findings beside the expected one are tolerated here, whereas nullptr demands
            // an empty list.
            EXPECT_TRUE(play.Found(test.found))
                << test.name << ": "
                << (play.ledger.Findings().empty() ? "nothing" : play.ledger.Findings().front());
        } else {
            // The message is built only on failure, when the list has a first finding to show.
            EXPECT_TRUE(play.ledger.Findings().empty())
                << test.name << ": " << play.ledger.Findings().front();
        }
    }
}

}
}
