// The three ways in which amounts are written.
#pragma once

#include <string>

#include "core/numbers/big_int.h"

namespace quorral::inline core {

class ValueFormatter {
public:
    /// The short form: 999, 1K, 12,3K, 2,5B, 1aa.
    static std::string Format(const BigInt& amount);
};

/// With full stops between thousands: 1.234.567.
std::string ToCurrencyString(const BigInt& amount);
/// With blanks between thousands: 1 234 567.
std::string ToReadableString(const BigInt& amount);

}
