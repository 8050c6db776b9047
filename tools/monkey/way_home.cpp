/*
 * Shows that the game can still be played by tapping at random, with a preference for exits, until
 * both tabs and the spin button work. Each move first relaunches a stopped game, then tests the
 * main screen, and taps something if the test fails. The caller's generator is shared, so the
 * moves here also shift the monkey's later choices.
 */
#include "monkey/way_home.h"

#include <fmt/format.h>

#include "monkey/session.h"

namespace quorral::monkey {
namespace {

using drive::Target;

/// Enough for a new player's tutorials, played at random.
constexpr int MostMoves = 1200;
constexpr auto SpinButton = "slotPage/machine/spin";

bool IsExit(const Target& target) {
    return std::ranges::any_of(std::array{"/close", "/back", "/accept", "/continue"},
                               [&](const char* end) { return target.name.ends_with(end); });
}

bool IsAtTabs(const drive::Driver& game) {
    return game.Windows().empty() && game.SceneNames().size() == 1 && game.HasTarget("roomTab") &&
           game.HasTarget("slotTab");
}

/// False when it is out of reach.
bool TapAndWait(Session& session, std::string_view name, double seconds) {
    const auto target = session.Game().FindTarget(name);
    if (!target) return false;
    session.Tap(*target);
    session.Do("wait {}", seconds);
    return true;
}

bool TabsAndSpinWork(Session& session) {
    const drive::Driver& game = session.Game();
    const auto inRoom = [](const Target& it) { return it.name.find("/roomPage/") != it.name.npos; };
    // The order matters: the room's controls are looked for after the tap on its tab and before
    // the one on the slot tab. A false here only costs the caller a move.
    if (!TapAndWait(session, "roomTab", 0.7) || std::ranges::none_of(game.Targets(), inRoom) ||
        !TapAndWait(session, "slotTab", 0.7) || !game.Windows().empty()) {
        return false;
    }
    // Read before the spin, to compare with afterwards. Either less energy or an open window
    // counts, so a player without energy passes too.
    const BigInt energy = game.State().wallet.at("Energy");
    return TapAndWait(session, SpinButton, 0.2) &&
           (game.State().wallet.at("Energy") < energy || !game.Windows().empty());
}

void TryToLeave(Session& session, RandomGenerator& chance) {
    std::vector<Target> targets = session.Game().Targets();
    // One time in five any control will do, so a screen whose exits lead nowhere can still be
    // left. With one exit among three controls, the exit gets 0.8 + 0.2 / 3, about 87%.
    if (std::ranges::any_of(targets, IsExit) && chance.Value() < 0.8) {
        std::erase_if(targets, std::not_fn(IsExit));
    }
    if (!targets.empty()) session.Tap(targets[chance.Range(0, static_cast<int>(targets.size()))]);
    // Now and then long enough for a spin that the tap has started, which locks the tabs.
    if (session.Game().IsRunning()) session.Do("wait {}", chance.Value() < 0.1 ? 3 : 0.4);
}

std::string DescribeScreen(const drive::Driver& game) {
    std::vector<std::string> names;
    for (const Target& target : game.Targets()) names.push_back(target.name);
    return fmt::format("scenes [{}], windows [{}], targets [{}]",
                       fmt::join(game.SceneNames(), ", "), fmt::join(game.Windows(), ", "),
                       fmt::join(names, ", "));
}

}

void FindWayHome(Session& session, RandomGenerator& chance) {
    session.Comment("The way home");
    for (int move = 0; move < MostMoves; ++move) {
        if (!session.Game().IsRunning()) session.Do("relaunch");
        if (IsAtTabs(session.Game()) && TabsAndSpinWork(session)) return;
        TryToLeave(session, chance);
    }
    throw Finding("There is no way home from " + DescribeScreen(session.Game()));
}

}
