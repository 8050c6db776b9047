// The fixture of tests of the rewards of the day against a player who moves the device's clock,
// its zone and the network.
#pragma once

#include "events/frozen_girls/dice_manager.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "support/rules_test.h"

namespace quorral {

class DailyRewardsTest : public RulesTest {
protected:
    using DiceManager = events::frozen_girls::DiceManager;
    using CalendarManager = rewards::calendar::CalendarManager;
    using PhotoPackManager = rewards::photo_packs::PhotoPackManager;
    using NetworkState = platform::NetworkState;

    /// A new game of a player past every tutorial, with the network on, the world at that local
    /// time in universal time's zone, and the device's clock `deviceOff` from it.
    void StartAt(DateTime local, TimeSpan deviceOff = {}) {
        for (const char* id : tutorial::AllIds) StoreTutorialCompleted(id);
        GetStoredSettings().Save();
        host.Quit();
        host.data.Remove(SaveFile::Name);
        host.data.Remove(SaveFile::PreviousName);
        host.network.state = NetworkState::On;
        host.clock.ShiftZone(-host.clock.UtcOffset());
        host.clock.Reset(local);
        host.clock.Set(deviceOff);
        RestartGame();
        Run(1);
    }

    /// Time passes, the game running or the device asleep; then a few frames run.
    void Sleep(TimeSpan span) {
        host.clock.Pass(span);
        RunFrames(3);
    }
    /// Until that moment, in universal time.
    void SleepUntil(DateTime universal) { Sleep(universal - host.clock.World()); }
    /// Until the device's clock shows that time.
    void SleepUntilLocal(DateTime local) { Sleep(local - host.clock.LocalNow()); }
    /// The player sets the device's clock; the server's stays where it is.
    void SetClock(TimeSpan change) {
        host.clock.Set(change);
        RunFrames(3);
    }
    void MoveZone(TimeSpan change) {
        host.clock.ShiftZone(change);
        RunFrames(3);
    }
    void Network(NetworkState state) {
        host.network.state = state;
        RunFrames(3);
    }
    enum class Return { Focus, Relaunch };
    /// The player leaves the game and comes back to it.
    void ComeBack(Return how = Return::Focus) {
        if (how == Return::Relaunch) {
            RestartGame();
        } else {
            GetEngine().SetFocused(false);
            RunFrames(1);
            GetEngine().SetFocused(true);
        }
        Run(1);
    }

    static int Step(std::string_view packId) { return Get<PhotoPackManager>().GetStep(packId); }
    static BigInt DiceHeld() { return Get<DiceManager>().CurrentDices(); }
    static void SetDice(int count) {
        Get<events::frozen_girls::FrozenGirlsEventWallet>().SetCurrency(
            events::frozen_girls::FrozenGirlsEventCurrencyType::Dice, count);
    }
    static bool GiftWaits() { return Get<CalendarManager>().IsRewardAvailable(); }
    /// Takes the day's gift when the calendar offers it.
    void TryTheGift() {
        if (!GiftWaits()) return;
        Get<CalendarManager>().IncreaseIndex();
        ++_gifts;
    }

    int _gifts = 0;
};

}
