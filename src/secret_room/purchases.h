// What the secret room's screens share about prices: showing one, and paying it.
#pragma once

#include "engine/locale/localization.h"
#include "secret_room/coaches/coach_manager.h"

namespace quorral::secret_room {

/// The amount, or the translation of `freeText` for 0.
std::string PriceText(int price, const Term& freeText);

/// Takes the coins and reports where they went; without enough, starts the money-short queue.
bool TrySpendMoney(int price, const std::string& source);

/// Raises the coach for her present price. At her last level it takes nothing and answers false.
bool TryBuyLevel(CoachManager& coach, const std::string& source);

}
