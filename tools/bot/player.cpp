/*
 * Finds controls by name and touches them, pausing after each touch. The waiting loops pass
 * through Wait, which declines the no-ads offer, enforces the visit's deadline and throws on a
 * logged game error, so those checks run during whatever the bot is doing. DeclineNoAdsOffer is
 * the exception and uses the driver directly.
 */
#include "bot/player.h"

#include <fmt/format.h>

#include "engine/scene/screen.h"

namespace quorral::bot {
namespace {

/// It follows an interstitial ad, and so may cover any screen at any moment.
constexpr auto NoAdsOffer = "NoAdsWindow";
constexpr double SecondsBetweenLooks = 0.25;

}

std::string Player::TopWindow() const {
    const auto windows = _game.Windows();
    return windows.empty() ? "" : windows.back();
}

std::optional<drive::Target> Player::Find(const std::vector<std::string>& names) const {
    const auto targets = Targets();
    for (const std::string& name : names) {
        for (const drive::Target& target : targets) {
            // The slashes make the name match whole parts of the path: close matches frame/close
            // but not frame/disclose. The outer loop runs over the names, so an earlier name wins
            // wherever its target stands in the list.
            if (('/' + target.name).ends_with('/' + name)) return target;
        }
    }
    return std::nullopt;
}

void Player::Wait(double seconds) {
    _game.Wait(seconds);
    DeclineNoAdsOffer();
    if (DateTime::Now() > _visitDeadline) GiveUp("in a visit that does not end");
    if (!_game.Errors().empty()) {
        throw drive::DriverError("The game logged an error: " + _game.Errors().front());
    }
}

void Player::Await(const Condition& condition, std::string_view what, double patience) {
    for (double waited = 0; !condition(); waited += SecondsBetweenLooks) {
        // The condition is looked at once more before giving up, so success at the very end of the
        // patience still counts.
        if (waited >= patience) GiveUp(fmt::format("waiting for {}", what));
        Wait(SecondsBetweenLooks);
    }
}

void Player::Tap(const std::string& name) {
    Hold(name, 0);
}

void Player::Hold(const std::string& name, double seconds) {
    std::optional<drive::Target> target;
    // The condition also stores the target it finds, so the target is set whenever Await returns.
    Await([&] { return (target = Find({name})).has_value(); }, name);
    _game.Hold(target->pixel, seconds);
    Wait(Pause);
}

void Player::Tap(const drive::Target& target) {
    _game.Tap(target.pixel);
    Wait(Pause);
}

void Player::HoldUntil(const std::string& name, const Condition& done) {
    for (double held = 0; !done(); held += Pause) {
        if (held >= Patience) GiveUp("holding " + name);
        Hold(name, Pause);
    }
}

void Player::ScrollTo(const std::string& name) {
    const Vec2 upper = GetScreen().ToPixel({0, 160});
    const Vec2 lower = GetScreen().ToPixel({0, -340});
    constexpr int DragsEachWay = 20;
    for (int drags = 0; !Sees(name); ++drags) {
        if (drags == 2 * DragsEachWay) GiveUp("scrolling to " + name);
        // The first 20 drags go up the screen and the next 20 back down, which covers controls on
        // either side of where the list stood. After 40 it gives up.
        drags < DragsEachWay ? _game.Drag(lower, upper, Pause) : _game.Drag(upper, lower, Pause);
        Wait(2 * Pause);
    }
}

// The condition is checked before the first tap, so nothing is touched if it already holds. The
// names are searched again on every try, so their order sets the priority as the screen changes.
void Player::TapUntil(const std::vector<std::string>& names, const Condition& done) {
    constexpr int MostTries = 2000;
    for (int tries = 0; !done(); ++tries) {
        if (tries == MostTries) GiveUp(fmt::format("tapping {}", fmt::join(names, ", ")));
        const auto target = Find(names);
        target ? Tap(*target) : Wait(SecondsBetweenLooks);
    }
}

// Another window opening on top also counts as closed.
void Player::TapUntilClosed(const std::string& window, const std::vector<std::string>& names) {
    TapUntil(names, [&] { return TopWindow() != window; });
}

void Player::TapUntilOpen(const std::string& window, const std::vector<std::string>& names) {
    TapUntil(names, [&] { return TopWindow() == window; });
    Wait(Pause);
}

void Player::DeclineNoAdsOffer() {
    for (double waited = 0; TopWindow() == NoAdsOffer; waited += Pause) {
        if (waited >= Patience) GiveUp("declining an offer");
        // Taps and waits through the driver, because Player's own Tap and Wait lead back to this
        // method and would recurse.
        if (const auto close = Find({"NoAdsWindow/frame/close"})) _game.Tap(close->pixel);
        _game.Wait(Pause);
    }
}

// Puts the open windows and the controls within reach into the message, so the error itself shows
// where the bot got stuck.
void Player::GiveUp(std::string_view what) const {
    std::string reachable;
    for (const drive::Target& target : Targets()) reachable += "\n    " + target.name;
    throw drive::DriverError(fmt::format("Stuck {}\n  windows: {}\n  within reach:{}", what,
                                         fmt::join(_game.Windows(), ", "), reachable));
}

}
