/*
 * Refills the dice once a day has passed since they ran out. Reaching zero dice starts a
 * countdown, FixedUpdate corrects its dates and credits the refill when it is due, and the
 * countdown then rests until the dice run out again. The countdown is stored as the day after the
 * run-out, and Dates turns it back into the day itself.
 */
#include "events/frozen_girls/dice_manager.h"

#include <algorithm>

#include "core/wallet/income.h"

namespace quorral::events::frozen_girls {
namespace {

constexpr TimeSpan Day = TimeSpan::FromDays(1);

}

void DiceManager::Initialize(DiceContainer diceContainer) {
    _diceContainer = diceContainer;
    _diceContainer.utcOffset.reset();
    _wallet->WalletUpdated.Subscribe(this, &DiceManager::OnWalletUpdated);
    // No play leaves the board without dice and without a refill coming; a save may.
    if (CurrentDices() <= 0 && !_diceContainer.countDownActive) StartCountDown();
}

// The second date always has a value, which is why its users read owedOn without a check.
DailyDates DiceManager::Dates() const {
    return {_diceContainer.lastRefillDate, _diceContainer.countDown.AddClamped(-Day).Date()};
}

TimeSpan DiceManager::TimeLeft() const {
    // The countdown itself, where the end of the calendar has held it short of a whole day.
    const DateTime countDown = _diceContainer.countDown;
    const DateTime dueFrom = _diceContainer.countDownActive
                                 ? std::max(countDown, *DailyRewardDueFrom(Dates()))
                                 : countDown;
    return dueFrom - _networkTimeProvider->Now();
}

void DiceManager::OnWalletUpdated(FrozenGirlsEventCurrencyType currency) {
    if (currency == FrozenGirlsEventCurrencyType::Dice && CurrentDices() == 0) StartCountDown();
}

void DiceManager::StartCountDown() {
    // Counts whole dates: dice that run out on the 10th at 15:00 give a countdown to the 11th at
    // 00:00.
    _diceContainer.countDown = _networkTimeProvider->NowToNote().Date().AddClamped(Day);
    _diceContainer.countDownActive = true;
    _diceContainer.ranOutMark.reset();
    if (!_networkTimeProvider->CurrentDate()) {
        // Without a network date the day above is provisional, and the mark lets PutDatesRight
        // replace it later.
        _diceContainer.ranOutMark = _networkTimeProvider->MarkNow();
    }
}

void DiceManager::PutDatesRight() {
    if (const auto& mark = _diceContainer.ranOutMark) {
        const auto ranOut = _networkTimeProvider->DateOfMarked(*mark, Dates().owedOn->Date());
        // The run-out cannot be dated yet, so the mark and the countdown stay for a later tick.
        if (!ranOut) return;
        _diceContainer.countDown = ranOut->AddClamped(Day);
        _diceContainer.ranOutMark.reset();
    }
    const auto today = _networkTimeProvider->AgreedToday();
    if (!today) return;
    // Both are noted no later than the latest agreed date.
    const auto agreed = _networkTimeProvider->LatestAgreedDate();
    if (const DateTime ranOut = *Dates().owedOn; HealedDate(ranOut, *today, agreed) != ranOut) {
        // A run-out date that needs healing restarts the wait from today, whereas the last refill
        // below simply takes its healed date.
        _diceContainer.countDown = today->AddClamped(Day);
    }
    if (auto& last = _diceContainer.lastRefillDate) last = HealedDate(*last, *today, agreed);
}

void DiceManager::FixedUpdate() {
    if (!_diceContainer.countDownActive) return;
    PutDatesRight();
    const auto today = _networkTimeProvider->AgreedToday();
    if (!today || !IsDailyRewardDue(*today, Dates())) return;

    // Cleared before the credit, so that the next tick stops at the first check and the refill is
    // paid once.
    _diceContainer.countDownActive = false;
    _diceContainer.lastRefillDate = _networkTimeProvider->NowToNote().Date();
    CreditIncome<FrozenGirlsEventWallet>(FrozenGirlsEventCurrencyType::Dice, TickAmount,
                                         "dice_manager");
}

}
