// Formulas and arithmetic on amounts beyond the operators.
#pragma once

#include <array>
#include <span>

#include "core/numbers/big_int.h"

namespace quorral::inline core {

BigInt ParseExpressionWith(std::string_view formula, std::span<const BigInt> arguments);

/// Fills "{0}", "{1}", ... of a price or reward formula and evaluates it (see ExpressionParser
/// for the grammar). Throws for a bad placeholder or expression.
template <class... Args>
BigInt ParseExpression(std::string_view formula, const Args&... arguments) {
    return ParseExpressionWith(formula, std::array<BigInt, sizeof...(Args)>{arguments...});
}

/// Keeps four decimal places of the factor and truncates the product.
BigInt MultiplyByDouble(const BigInt& amount, double factor);
/// The integer square root. A negative number logs an error and gives 1.
BigInt Sqrt(const BigInt& n);
bool IsSqrt(const BigInt& n, const BigInt& root);

}
