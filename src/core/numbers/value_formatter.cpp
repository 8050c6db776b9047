/*
 * Writes amounts as text, either shortened with a suffix or in full with separated thousands. The
 * short form picks its power of a thousand by logarithm, while the digits come from exact integer
 * arithmetic.
 */
#include "core/numbers/value_formatter.h"

#include <cmath>

namespace quorral::inline core {
namespace {

constexpr float Error = 0.000001f;
constexpr int MaxExponent = 270;

/// K, M, B and T, then aa to zz, Aa to Zz, AA to ZZ, and AB onwards until "Inf".
std::string Suffix(int exponent) {
    constexpr int Letters = 26;
    if (exponent == MaxExponent) return "Inf";
    if (exponent <= 12) return {"KMBT"[exponent / 3 - 1]};

    // Exponent 15 gives index 0 and "aa", and 93 gives index 26 and "Aa".
    const int index = exponent / 3 - 5;
    const char small = static_cast<char>('a' + index % Letters);
    const char capital = static_cast<char>('A' + index % Letters);
    switch (index / Letters) {
        case 0: return {small, small};
        case 1: return {capital, small};
        case 2: return {capital, capital};
        // One letter ahead, because index 78 would otherwise repeat "AA".
        default: return {'A', static_cast<char>(capital + 1)};
    }
}

/// The tolerance is there for exact powers, whose logarithm may compute just short.
bool Reaches(double logarithm, int exponent) {
    return logarithm > exponent ||
           std::abs(static_cast<float>(logarithm) - static_cast<float>(exponent)) < Error;
}

std::string GroupDigits(const BigInt& amount, char separator) {
    std::string text = amount.ToString();
    // Keeps a separator from landing right after the minus sign, as in "-.123".
    const int firstDigit = amount < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, separator);
    }
    return text;
}

}

std::string ValueFormatter::Format(const BigInt& amount) {
    std::string digits = amount.ToString();
    // Negative amounts leave here too, so the logarithm below is taken of positive values only.
    if (amount < 1000) return digits;

    const double logarithm = amount.Log() / std::log(10.0);
    int exponent = 3;
    while (exponent < MaxExponent && Reaches(logarithm, exponent + 3)) exponent += 3;

    // The exponent stops at its maximum, so beyond it this part just grows: 10^273 becomes
    // "1000Inf".
    const std::string whole = (amount / BigInt::Pow(10, exponent)).ToString();
    // The digit after the whole part, cut and not rounded: 12999 has the whole part 12 and gives
    // "12,9K".
    const char nextDigit = digits[whole.size()];
    if (nextDigit == '0') return whole + Suffix(exponent);
    return fmt::format("{},{}{}", whole, nextDigit, Suffix(exponent));
}

std::string ToCurrencyString(const BigInt& amount) {
    return GroupDigits(amount, '.');
}

std::string ToReadableString(const BigInt& amount) {
    return GroupDigits(amount, ' ');
}

}
