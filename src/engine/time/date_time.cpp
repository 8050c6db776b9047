/*
 * Converts between tick counts, calendar fields and text. Tick 0 is midnight of the first day of
 * year 1, and the chrono calendar supplies the dates. Parsing runs a Scanner over the text; it
 * remembers a failed step, so the steps need no checks of their own, and bad text gives an empty
 * result. Formatting hands the parts to FillPattern as numbers. FromTicks guards the range of a
 * DateTime by throwing, while AddClamped bypasses it and clamps.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace quorral::inline engine {
namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::int64_t DaysUpToYear10000 = 3'652'059;
constexpr std::int64_t MaxTicks = DaysUpToYear10000 * TimeSpan::TicksPerDay - 1;
constexpr int FractionDigits = 7;

// In the order of DayOfWeek, whose values index it.
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Takes a text apart from the left. After one step fails, IsDone stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool IsDone() const { return !_failed && _rest.empty(); }

    bool Skip(std::string_view literal) {
        if (!_rest.starts_with(literal)) return false;
        _rest.remove_prefix(literal.size());
        return true;
    }

    void Expect(std::string_view literal) { _failed |= !Skip(literal); }

    // Takes at most maxDigits and leaves the rest: up to 2 from "123" gives 12 and leaves "3" for
    // a later step. Callers ask for seven digits at most, so an int is enough.
    int Number(int minDigits, int maxDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9';
             ++digits) {
            value = value * 10 + (_rest[0] - '0');
            _rest.remove_prefix(1);
        }
        _failed |= digits < minDigits;
        return value;
    }

    /// The ticks of an optional ".fffffff".
    int Fraction() {
        if (!Skip(".")) return 0;
        const auto before = _rest.size();
        int ticks = Number(1, FractionDigits);
        // Pads to seven digits: ".5" reads 5 and becomes 5,000,000 ticks, half a second.
        for (auto digits = before - _rest.size(); digits < FractionDigits; ++digits) ticks *= 10;
        return ticks;
    }

    template <std::size_t Count>
    int OneOf(const std::array<std::string_view, Count>& names) {
        for (std::size_t index = 0; index < Count; ++index) {
            if (Skip(names[index])) return static_cast<int>(index);
        }
        // 0 is also a valid index, so only the failure flag tells the two apart.
        _failed = true;
        return 0;
    }

private:
    std::string_view _rest;
    bool _failed = false;
};

std::optional<std::int64_t> TimeOfDayTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

/// Reads ":mm[:ss[.fffffff]]" after the hour.
std::optional<std::int64_t> ScanTimeOfDay(Scanner& scanner, int hour) {
    scanner.Expect(":");
    const int minute = scanner.Number(1, 2);
    const int second = scanner.Skip(":") ? scanner.Number(1, 2) : 0;
    const int fraction = scanner.Fraction();
    // A minute of 75 gives an empty result here, while missing digits show only in the scanner.
    const auto ticks = TimeOfDayTicks(hour, minute, second);
    return ticks ? std::optional(*ticks + fraction) : std::nullopt;
}

std::optional<DateTime> MakeDate(int year, int month, int day, std::optional<std::int64_t> time) {
    if (!time || year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return {};
    }
    const auto date = std::chrono::year(year) / month / day;
    // Refuses days that the month lacks, such as 30 February or 29 February 2023.
    if (!date.ok()) return {};
    const auto days = (std::chrono::sys_days(date) - FirstDay).count();
    // The checked fields keep this inside the range of FromTicks, so bad ones end in an empty
    // result and not in an exception.
    return DateTime::FromTicks(days * TimeSpan::TicksPerDay + *time);
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

std::string FractionText(std::int64_t ticks) {
    const auto fraction = std::abs(ticks % TimeSpan::TicksPerSecond);
    return fraction == 0 ? "" : fmt::format(".{:07}", fraction);
}

/// Replaces each run of a letter of `letters` by its value, padded to the length of the run.
std::string FillPattern(std::string_view pattern, std::string_view letters,
                        std::initializer_list<int> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const auto letter = letters.find(pattern[at]);
        if (letter == std::string_view::npos) {
            // A backslash is dropped and the next character copied as it is; one at the very end
            // stays.
            if (pattern[at] == '\\' && at + 1 < pattern.size()) ++at;
            text += pattern[at++];
            continue;
        }
        const auto end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
        // The run's length is the least width: 5 fills "hh" as "05" and "h" as "5", and 12 fills
        // "h" as "12".
        text += fmt::format("{:0{}}", std::abs(values.begin()[letter]), end - at);
        at = end;
    }
    return text;
}

}

void TimeSpan::ThrowOverflow() {
    throw std::overflow_error("The time span is too long");
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const int sign = scanner.Skip("-") ? -1 : 1;
    const int first = scanner.Number(1, 7);
    // A bare number is days. Seven digits come to at most about 8.64e18 ticks, below the 64-bit
    // limit of about 9.22e18.
    if (scanner.IsDone()) return FromDays(sign * first);

    const bool hasDays = scanner.Skip(".");
    // In "1.02:30" the first number is days and the hour is read after the dot; in "02:30" it is
    // the hour already.
    const auto time = ScanTimeOfDay(scanner, hasDays ? scanner.Number(1, 2) : first);
    if (!time || !scanner.IsDone()) return {};
    // The sign goes on last, over days and time alike: "-1.12:00" is minus 36 hours.
    return (FromDays(hasDays ? first : 0) + FromTicks(*time)) * sign;
}

std::string TimeSpan::ToString() const {
    // Format and FractionText drop the sign, so it is written once in front: minus 90 minutes is
    // "-01:30:00".
    return (_ticks < 0 ? "-" : "") + Format(Days() == 0 ? "hh:mm:ss" : "d.hh:mm:ss") +
           FractionText(_ticks);
}

std::string TimeSpan::Format(std::string_view pattern) const {
    return FillPattern(pattern, "dhms", {Days(), Hours(), Minutes(), Seconds()});
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // `other` is a copy, so it can take the sum. The builtin reports overflow, where a plain
    // signed addition would be undefined.
    if (__builtin_add_overflow(_ticks, other._ticks, &other._ticks)) ThrowOverflow();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(_ticks, other._ticks, &other._ticks)) ThrowOverflow();
    return other;
}

TimeSpan TimeSpan::operator*(std::int64_t factor) const {
    TimeSpan product;
    if (__builtin_mul_overflow(_ticks, factor, &product._ticks)) ThrowOverflow();
    return product;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = MakeDate(year, month, day, TimeOfDayTicks(hour, minute, second));
    if (!date) throw std::out_of_range("There is no such date");
    *this = *date;
}

DateTime DateTime::FromTicks(std::int64_t ticksSinceYearOne) {
    if (ticksSinceYearOne < 0 || ticksSinceYearOne > MaxTicks) {
        throw std::out_of_range("The date is out of range");
    }
    DateTime date;
    date._ticks = ticksSinceYearOne;
    return date;
}

DateTime DateTime::MaxValue() {
    return FromTicks(MaxTicks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 4);
    scanner.Expect("-");
    const int month = scanner.Number(2, 2);
    scanner.Expect("-");
    const int day = scanner.Number(2, 2);
    const auto time = scanner.Skip("T") ? ScanTimeOfDay(scanner, scanner.Number(2, 2)) : 0;
    // Text left over, such as a trailing "Z", is refused too.
    return scanner.IsDone() ? MakeDate(year, month, day, time) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    Scanner scanner(text);
    // The name is only stepped over here; "Wed, 05 Mar 2024" is refused at the end, since that
    // date is written back with "Tue".
    scanner.OneOf(DayNames);
    scanner.Expect(", ");
    const int day = scanner.Number(2, 2);
    scanner.Expect(" ");
    const int month = scanner.OneOf(MonthNames) + 1;
    scanner.Expect(" ");
    const int year = scanner.Number(4, 4);
    scanner.Expect(" ");
    const auto date = MakeDate(year, month, day, ScanTimeOfDay(scanner, scanner.Number(2, 2)));
    // Writing it back checks the rest: the day's name, the padding and the zone.
    return date && date->ToHttpDate() == text ? date : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // The first day of year 1 was a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

std::string DateTime::ToString() const {
    return Format("yyyy-MM-ddTHH:mm:ss") + FractionText(_ticks);
}

// The date is written as it stands and labelled GMT, so it has to be universal time already.
std::string DateTime::ToHttpDate() const {
    return fmt::format("{}, {:02} {} {} GMT", DayNames[static_cast<int>(GetDayOfWeek())], Day(),
                       MonthNames[Month() - 1], Format("yyyy HH:mm:ss"));
}

std::string DateTime::Format(std::string_view pattern) const {
    return FillPattern(pattern, "yMdHms", {Year(), Month(), Day(), Hour(), Minute(), Second()});
}

DateTime DateTime::AddClamped(TimeSpan span) const {
    std::int64_t ticks = 0;
    // A sum past 64 bits wraps, so the span's sign picks the end; the clamp below handles sums
    // that fit 64 bits but leave the calendar.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks))
        ticks = span < TimeSpan() ? 0 : MaxTicks;
    DateTime date;
    date._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return date;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Two checks apply: the TimeSpan sum catches a 64-bit overflow, and FromTicks a result outside
    // the years 1 to 9999.
    return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks());
}

}
