// Prices and countdowns, as every feature writes them.
#pragma once

#include "core/numbers/value_formatter.h"
#include "engine/locale/localization.h"
#include "engine/time/date_time.h"
#include "engine/ui/label.h"

namespace quorral::ui {

/// The amount, or the translation of `freeText` for 0.
inline std::string PriceText(int price, const Term& freeText) {
    return price == 0 ? freeText.Localize() : ToCurrencyString(price);
}

/// The time left as every countdown of the game writes it: the whole days first, in the player's
/// language, once there is a day or more ("6d 23:59:58"); below a day in the feature's own pattern
/// (see TimeSpan::Format). A time that has run out reads as zero.
std::string CountdownText(TimeSpan left, std::string_view underADay = "hh:mm:ss");

/// Shows the time left as the term's {0}, or hides the label once it has run out. Answers whether
/// it is still running.
inline bool ShowCountdown(Label& label, const Term& term, TimeSpan left) {
    const bool running = left > TimeSpan::Zero();
    label.SetActive(running);
    if (running) label.SetTerm(term.key, CountdownText(left));
    return running;
}

}
