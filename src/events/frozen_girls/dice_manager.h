// Refills the dice at the midnight after they ran out, given an honest date.
#pragma once

#include "engine/scene/component.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"

namespace quorral::inline core {
class NetworkTimeProvider;
}

namespace quorral::events::frozen_girls {

class DiceManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// Only shown: the player can hold more.
    static constexpr int MaxDices = 10;
    /// The dice of one refill.
    static constexpr int TickAmount = 10;

    struct DiceContainer {
        static constexpr auto SavedName = "DiceManager.DiceContainer";

        /// When the refill falls due, in local time of the zone below.
        DateTime countDown;
        bool countDownActive = false;
        /// The zone that the countdown was reckoned in: local time minus universal time. Saves
        /// from before it was kept lack it.
        std::optional<TimeSpan> utcOffset;

        void Describe(RecordFields& fields) {
            fields.Add("countDown", countDown).Add("countDownActive", countDownActive);
            fields.Add("utcOffset", utcOffset);
        }
    };

    void Initialize(DiceContainer diceContainer);

    BigInt CurrentDices() const { return _wallet->GetCurrency(FrozenGirlsEventCurrencyType::Dice); }
    /// Negative once the refill is due, and while none is coming.
    TimeSpan TimeLeft() const;

    SavedObject GetInstance() const override { return SavedObject::Of(_diceContainer); }

private:
    void FixedUpdate() override;
    void OnWalletUpdated(FrozenGirlsEventCurrencyType currency);
    void StartCountDown();
    /// In universal time.
    DateTime DueMoment() const;
    void SetDueMoment(DateTime universal);

    DiceContainer _diceContainer;
    ManagerReference<FrozenGirlsEventWallet> _wallet;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
};

}
