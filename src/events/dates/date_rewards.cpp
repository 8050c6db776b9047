/*
 * Scales a date's rewards, credits them to the wallet and writes the coefficient as text.
 */
#include "events/dates/date_rewards.h"

#include "core/save/data_saver.h"
#include "core/wallet/income.h"
#include "engine/locale/localization.h"

namespace quorral::events::dates {

Rewards MultiplyRewards(Rewards rewards, float coefficient) {
    for (RewardData& reward : rewards) reward.amount *= coefficient;
    return rewards;
}

void PayRewards(const Rewards& rewards) {
    // Removed before the first credit, so a failure while crediting leaves no mark behind.
    ManagersHolder::GetManager<DataSaver>().RemoveData(UnpaidDateKey);
    for (const auto& [currency, amount] : rewards) {
        CreditIncome(currency, BigInt::FromDouble(amount), "dates_win");
    }
}

std::string FormatCoefficient(float coefficient, int decimals) {
    std::string text = fmt::format("{:.{}f}", coefficient, decimals);
    // 1.5 with one decimal becomes 1,5 where the mark is a comma; with no decimals there is no
    // point to replace.
    if (const auto mark = text.find('.'); mark != std::string::npos) {
        text.replace(mark, 1, Localization::Localize("Common/DecimalMark"));
    }
    return text;
}

}
