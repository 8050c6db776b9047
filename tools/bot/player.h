// The bot's eyes and finger. It may read the game's state to decide, and changes it only by touch.
#pragma once

#include <set>

#include "bot/ledger.h"
#include "core/registry/managers_holder.h"
#include "drive/driver.h"

namespace quorral::bot {

using Condition = std::function<bool()>;

/// A control is named by an end of its path. Whatever waits throws a DriverError that describes
/// the screen when it has waited in vain.
class Player {
public:
    /// Seconds that the screen is given to answer a tap.
    static constexpr double Pause = 0.5;
    static constexpr double Patience = 60;

    explicit Player(drive::Driver& game) : _game(game) {}

    /// A visit that then goes on for an hour is taken to be going round in circles.
    void BeginVisit() { _visitDeadline = DateTime::Now() + TimeSpan::FromHours(1); }

    /// Empty when no window is open.
    std::string TopWindow() const;
    bool HasWindow(std::string_view name) const { return _game.HasWindow(name); }
    /// The first of these controls that is within reach.
    std::optional<drive::Target> Find(const std::vector<std::string>& names) const;
    bool Sees(const std::string& name) const { return Find({name}).has_value(); }
    std::vector<drive::Target> Targets() const { return _game.Targets(); }

    void Wait(double seconds);
    void Await(const Condition& condition, std::string_view what, double patience = Patience);
    /// These two wait for the control to come within reach.
    void Tap(const std::string& name);
    void Hold(const std::string& name, double seconds);
    void Tap(const drive::Target& target);
    void HoldUntil(const std::string& name, const Condition& done);
    /// Drags the list in the middle of the screen, down and then up, until the control shows.
    void ScrollTo(const std::string& name);
    /// Keeps tapping the first of these controls that is within reach.
    void TapUntil(const std::vector<std::string>& names, const Condition& done);
    void TapUntilClosed(const std::string& window, const std::vector<std::string>& names);
    void TapUntilOpen(const std::string& window, const std::vector<std::string>& names);

    [[nodiscard]] Ledger::Heading Use(Feature feature) { return {ledger, feature}; }

    Ledger ledger;
    /// The windows that have opened without being asked for.
    std::set<std::string> windowsMet;

private:
    void DeclineNoAdsOffer();
    [[noreturn]] void GiveUp(std::string_view what) const;

    drive::Driver& _game;
    DateTime _visitDeadline;
};

template <class Manager>
const Manager& Read() {
    return ManagersHolder::GetManager<Manager>();
}

inline int Balance(CurrencyType currency) {
    return Read<QuorralWallet>().GetCurrency(currency).ToInt();
}

}
