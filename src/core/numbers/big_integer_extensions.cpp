/*
 * Evaluates formulas by filling their placeholders with the arguments' digits, and adds
 * fixed-point scaling and an integer square root to BigInt.
 */
#include "core/numbers/big_integer_extensions.h"

#include <cmath>
#include <stdexcept>

#include "core/expression/expression_parser.h"
#include "engine/base/log.h"
#include "engine/base/narrow.h"
#include "engine/base/strings.h"

namespace quorral::inline core {

BigInt ParseExpressionWith(std::string_view formula, std::span<const BigInt> arguments) {
    std::vector<std::string> texts;
    for (const BigInt& argument : arguments) texts.push_back(argument.ToString());
    const std::string text = FormatTextWith(formula, texts);
    // The grammar drops much that it does not know, so a leftover placeholder could go unnoticed.
    if (text.find_first_of("{}") != std::string::npos) {
        throw std::invalid_argument(fmt::format("Bad placeholder in the formula '{}'", formula));
    }
    return ExpressionParser::Eval(text);
}

BigInt MultiplyByDouble(const BigInt& amount, double factor) {
    constexpr int Precision = 10'000;
    // Multiplying before dividing keeps the fraction's effect: 7 times 0.5 is 7 * 5000 / 10000,
    // which gives 3.
    return amount * BigInt::FromDouble(std::nearbyint(factor * Precision)) / Precision;
}

BigInt Sqrt(const BigInt& n) {
    if (n == 0) return 0;
    if (n < 0) {
        LogError("Couldn't get sqrt");
        return 1;
    }
    // This power of two lies above the true root, and the averaging below comes down from it. For
    // n = 10, 4 bits give 4, then (4 + 10 / 4) / 2 = 3, and 9 <= 10 < 16 ends the loop.
    BigInt root = BigInt::Pow(2, Narrow((n.BitLength() + 1) / 2));
    while (!IsSqrt(n, root)) root = (root + n / root) / 2;
    return root;
}

bool IsSqrt(const BigInt& n, const BigInt& root) {
    return root * root <= n && n < (root + 1) * (root + 1);
}

}
