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
