// How the secret room's screens take a payment.
#pragma once

#include "secret_room/coaches/coach_manager.h"

namespace quorral::secret_room {

/// Takes the coins and reports where they went; without enough, starts the money-short queue.
bool TrySpendMoney(int price, const std::string& source);

/// Raises the coach for her present price. At her last level it takes nothing and answers false.
bool TryBuyLevel(CoachManager& coach, const std::string& source);

}
