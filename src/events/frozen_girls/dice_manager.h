// Refills the dice on the local date after they ran out, given an honest date.
#pragma once

#include "core/network/daily_reward.h"
#include "core/network/network_time_provider.h"
#include "engine/scene/component.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"

namespace quorral::events::frozen_girls {

class DiceManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// Only shown: the player can hold more.
    static constexpr int MaxDices = 10;
    /// The dice of one refill.
    static constexpr int TickAmount = 10;

    struct DiceContainer {
        static constexpr auto SavedName = "DiceManager.DiceContainer";

        /// The local midnight after the date on which the dice ran out.
        DateTime countDown;
        bool countDownActive = false;
        /// Read from saves of an earlier build, which kept the zone of the countdown, and not
        /// written: the refill follows the local date wherever the player is.
        std::optional<TimeSpan> utcOffset;
        /// The local date of the last refill; saves from before it was kept lack it.
        std::optional<DateTime> lastRefillDate;
        /// Where on the boot clock the dice ran out, while the date was reckoned without the
        /// network's: it is reckoned again when the server answers.
        std::optional<NetworkTimeProvider::BootMoment> ranOutMark;

        void Describe(RecordFields& fields) {
            fields.Add("countDown", countDown).Add("countDownActive", countDownActive);
            fields.Add("utcOffset", utcOffset).Add("lastRefillDate", lastRefillDate);
            fields.Add("ranOutMark", ranOutMark);
        }
    };

    void Initialize(DiceContainer diceContainer);

    BigInt CurrentDices() const { return _wallet->GetCurrency(FrozenGirlsEventCurrencyType::Dice); }
    /// Until the local midnight from which the refill is due; negative once it is, and while none
    /// is coming.
    TimeSpan TimeLeft() const;

    SavedObject GetInstance() const override { return SavedObject::Of(_diceContainer); }

private:
    void FixedUpdate() override;
    void OnWalletUpdated(FrozenGirlsEventCurrencyType currency);
    void StartCountDown();
    DailyDates Dates() const;
    /// A date reckoned without the network's, or from a wrong time, once the network answers.
    void PutDatesRight();

    DiceContainer _diceContainer;
    ManagerReference<FrozenGirlsEventWallet> _wallet;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
};

}
