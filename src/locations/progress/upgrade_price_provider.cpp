/*
 * Looks up the start price at the girl's position and feeds it, with her progress and the
 * location's id, into the configured formula.
 */
#include "locations/progress/upgrade_price_provider.h"

#include "core/numbers/big_integer_extensions.h"

namespace quorral::locations {

int UpgradePriceProvider::EvaluatePrice(int girlIndex, int progressIndex,
                                        int openedRoomIndex) const {
    const auto& prices = _upgradeData.startPrices;
    if (girlIndex < 0 || girlIndex >= std::ssize(prices)) return 0;
    return ParseExpression(_upgradeData.formula, prices[girlIndex], progressIndex, openedRoomIndex)
        .ToInt();
}

}
