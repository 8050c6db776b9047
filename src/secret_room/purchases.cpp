/*
 * Takes payments in money and reports them to analytics only once they have succeeded.
 */
#include "secret_room/purchases.h"

#include "core/analytics/analytics_manager.h"
#include "ui/shop/shortage.h"

namespace quorral::secret_room {

bool TrySpendMoney(int price, const std::string& source) {
    if (!ui::TryPayMoney(price)) return false;
    ManagersHolder::GetManager<AnalyticsManager>().SendProductMovement(ProductAction::Spent,
                                                                       CurrencyType::Money, source);
    return true;
}

bool TryBuyLevel(CoachManager& coach, const std::string& source) {
    // The order matters: a completed coach is turned away before money is asked for, and the level
    // rises only after payment.
    if (coach.IsCompleted() || !TrySpendMoney(coach.GetCurrentLevel().price, source)) return false;
    coach.UpgradeLevel();
    return true;
}

}
