/*
 * Wraps GMP integers: the arithmetic operators change the left operand's value in place and return
 * it, and conversions out throw, clamp or approximate when the target type is too small. Input
 * that GMP would not handle, such as a zero divisor, is refused before the call.
 */
#include "core/numbers/big_int.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>

namespace quorral::inline core {
namespace {

/// Far beyond any amount, yet small enough to compute at once.
constexpr std::int64_t MaxPowerBits = 1 << 20;

void CheckDivisor(const BigInt& divisor) {
    if (divisor == 0) throw std::domain_error("Division by zero");
}

}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    // One leading minus is allowed, a plus or a space is not; "-" alone leaves no digits and
    // fails. The result of mpz_set_str goes unread, so this check must stay ahead of it.
    const auto digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    BigInt result;
    mpz_set_str(result._value, std::string(text).c_str(), 10);
    return result;
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("The number is not finite");
    BigInt result;
    // Drops the fraction, toward zero: -2.7 gives -2.
    mpz_set_d(result._value, value);
    return result;
}

BigInt BigInt::Pow(const BigInt& base, int exponent) {
    if (exponent < 0) throw std::domain_error("The exponent is negative");
    // A lower bound on the result's bits, checked before computing: 10 has 4 bits, so exponents up
    // to 349525 pass. Bases 0, 1 and -1 always pass.
    if ((base.BitLength() - 1) * exponent > MaxPowerBits) {
        throw std::overflow_error("The power is too large");
    }
    BigInt result;
    mpz_pow_ui(result._value, base._value, exponent);
    return result;
}

int BigInt::ToInt() const {
    if (!mpz_fits_sint_p(_value)) throw std::overflow_error("The amount does not fit 32 bits");
    return static_cast<int>(mpz_get_si(_value));
}

std::int64_t BigInt::ToInt64() const {
    if (!mpz_fits_slong_p(_value)) throw std::overflow_error("The amount does not fit 64 bits");
    return mpz_get_si(_value);
}

int BigInt::ToIntClamped() const {
    using Limits = std::numeric_limits<int>;
    // Clamped first, so ToInt cannot throw: 3000000000 gives 2147483647.
    return std::clamp<BigInt>(*this, Limits::min(), Limits::max()).ToInt();
}

double BigInt::ToDouble() const {
    return mpz_get_d(_value);
}

std::string BigInt::ToString() const {
    // The size leaves room for a sign and the terminator, and may count one digit too many.
    std::string text(mpz_sizeinbase(_value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, _value);
    text.resize(text.find('\0'));
    return text;
}

double BigInt::Log() const {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, _value);
    // Splitting off the power of two keeps values beyond a double's range finite. Zero gives minus
    // infinity, a negative value NaN.
    return std::log(mantissa) + static_cast<double>(exponent) * std::numbers::ln2;
}

std::int64_t BigInt::BitLength() const {
    // GMP counts one digit for zero, hence the special case; the sign is ignored.
    return *this == 0 ? 0 : static_cast<std::int64_t>(mpz_sizeinbase(_value, 2));
}

BigInt& BigInt::operator+=(const BigInt& other) {
    mpz_add(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& divisor) {
    CheckDivisor(divisor);
    // Rounds toward zero, matching the remainder below: -7 by 2 gives -3 and -1.
    mpz_tdiv_q(_value, _value, divisor._value);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& divisor) {
    CheckDivisor(divisor);
    mpz_tdiv_r(_value, _value, divisor._value);
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) {
    return stream << value.ToString();
}

}
