// Calendar dates and durations, both counted in ticks of 100 nanoseconds.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quorral::inline engine {

/// A signed duration. Arithmetic that leaves its range throws.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromSeconds(double count) { return From(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return From(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return From(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return From(count, TicksPerDay); }
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(Limits::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(Limits::max()); }
    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a whole number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    /// The parts of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }

    /// The form that Parse reads.
    std::string ToString() const;
    /// Replaces d, dd, h, hh, m, mm, s and ss by the parts without their sign; a backslash keeps
    /// the next character. The default leaves out whole days: a countdown that can run for days
    /// goes through the interface's countdown text, which shows them.
    std::string Format(std::string_view pattern = "hh:mm:ss") const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator*(std::int64_t factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    using Limits = std::numeric_limits<std::int64_t>;

    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    [[noreturn]] static void ThrowOverflow();
    /// Rounds to whole milliseconds, which hides the error of a decimal fraction.
    static constexpr TimeSpan From(double count, std::int64_t unit) {
        const double milliseconds = count * static_cast<double>(unit / TicksPerMillisecond);
        constexpr auto limit = static_cast<double>(Limits::max() / TicksPerMillisecond);
        if (!(milliseconds > -limit && milliseconds < limit)) ThrowOverflow();
        const auto whole = static_cast<std::int64_t>(milliseconds + (count < 0 ? -0.5 : 0.5));
        return TimeSpan(whole * TicksPerMillisecond);
    }
    constexpr double In(std::int64_t unit) const {
        return static_cast<double>(_ticks) / static_cast<double>(unit);
    }

    std::int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the years 1 to 9999, without a time zone; the minimum date unless
/// given. Leaving that range throws.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's local time.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    static DateTime FromTicks(std::int64_t ticksSinceYearOne);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Reads "2027-03-05", optionally followed by "T13:00", ":00" and a fraction.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads exactly "Tue, 05 Mar 2024 23:30:00 GMT", as universal time.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek GetDayOfWeek() const;
    /// Midnight of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

    /// "2027-03-05T13:00:00", with a fraction when there is one.
    std::string ToString() const;
    std::string ToHttpDate() const;
    /// Replaces yyyy, MM, dd, HH, mm and ss, or their single letters for no padding.
    std::string Format(std::string_view pattern) const;

    /// Held at the first or the last moment of the calendar that it would pass: for dates read
    /// from a save, which may hold anything.
    DateTime AddClamped(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}
