// A signed integer of any size, for amounts and the results of formulas.
#pragma once

#include <fmt/core.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quorral::inline core {

class BigInt {
public:
    BigInt() { mpz_init(_value); }
    template <std::signed_integral T>
    BigInt(T value) {
        mpz_init_set_si(_value, value);
    }
    BigInt(const BigInt& other) { mpz_init_set(_value, other._value); }
    BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(_value, other._value); }
    BigInt& operator=(BigInt other) noexcept {
        mpz_swap(_value, other._value);
        return *this;
    }
    ~BigInt() { mpz_clear(_value); }

    /// Decimal digits, optionally after a minus sign.
    static std::optional<BigInt> Parse(std::string_view text);
    /// Truncates toward zero. Throws for a value that is not finite.
    static BigInt FromDouble(double value);
    /// Throws for a negative exponent and for a result of absurd size.
    static BigInt Pow(const BigInt& base, int exponent);

    /// These throw when the value does not fit.
    int ToInt() const;
    std::int64_t ToInt64() const;
    /// The nearest 32-bit value.
    int ToIntClamped() const;
    double ToDouble() const;
    std::string ToString() const;
    /// The natural logarithm of a positive value.
    double Log() const;
    /// Of the absolute value; 0 for zero.
    std::int64_t BitLength() const;

    BigInt operator-() const { return BigInt() - *this; }
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    /// Division truncates toward zero, and throws for a divisor of zero.
    BigInt& operator/=(const BigInt& divisor);
    BigInt& operator%=(const BigInt& divisor);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }
    friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return mpz_cmp(a._value, b._value) <=> 0;
    }

private:
    mpz_t _value;
};

std::ostream& operator<<(std::ostream& stream, const BigInt& value);

}

template <>
struct fmt::formatter<quorral::BigInt> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const quorral::BigInt& value, format_context& context) const {
        // By hand: format_to into this context would need all of fmt/format.h to link.
        auto out = context.out();
        for (const char digit : value.ToString()) *out++ = digit;
        return out;
    }
};
