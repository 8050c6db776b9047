// Points, rectangles, colours and affine transforms of the canvas, where y grows upwards.
#pragma once

#include <algorithm>
#include <cmath>

namespace quorral::inline engine {

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * Pi / 180;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped, so that eases may overshoot; exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 Uniform(float value) { return {value, value}; }
    /// The unit vector at an angle counted anticlockwise from the x axis.
    static Vec2 FromAngle(float degrees) {
        return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    }

    float Length() const { return std::hypot(x, y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

enum class Axis { Horizontal, Vertical };

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr Vec2 Total() const { return {left + right, bottom + top}; }
    constexpr bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Inset(const Insets& by) const {
        return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A colour with straight (not premultiplied) alpha; white unless given.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The transform that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    /// A transform that was scaled to nothing has no inverse; this one then maps all to zero.
    constexpr Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Transform inverse{
            Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 center = Apply(rect.Center());
        return {center - reach, center + reach};
    }
};

}
