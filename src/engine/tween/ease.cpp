/*
 * Turns a time from 0 to 1 into a progress, either by formula or along a curve of keys. The
 * formulas exist just in their In form; the call operator derives Out and InOut by mirroring and
 * halving it. A curve, when there is one, takes precedence over the kind.
 */
#include "engine/tween/ease.h"

#include "engine/scene/fields.h"

namespace quorral::inline engine {
namespace {

// The arithmetic on kinds rests on the enum's order: OutQuad is 4, so its form is 4 % 3 = 1 and
// its family is 4 - 1 = 3, InQuad. A new family needs all three forms, placed before Linear.
constexpr int FormsPerFamily = 3;

// Four arcs of one parabola, which meet at height 1. The last is lowest at 2.625 / 2.75 and is
// back at 1 when t is 1.
float BounceOut(float t) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float top, float height) {
        return Steepness * (t - top / Span) * (t - top / Span) + height;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Some formulas miss the ends slightly, such as InExpo with about 0.001 at 0, so the caller
// answers for 0 and 1 itself. InBack goes below 0 on the way: about -0.088 at 0.5.
float EaseIn(Ease::Kind family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

// At the first and last key the missing neighbour is the key itself, which leaves the slope of the
// one segment there. Strictly rising times keep the divisor above zero.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t index) {
    const Vec2 key = keys[index];
    const Vec2 before = keys[index == 0 ? 0 : index - 1];
    const Vec2 after = keys[std::min(index + 1, keys.size() - 1)];
    if ((key.y - before.y) * (after.y - key.y) < 0) return 0;
    return (after.y - before.y) / (after.x - before.x);
}

float OnCurve(const std::vector<Vec2>& keys, float time) {
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // The two returns above leave a time strictly inside the curve, so next is at least 1 and a
    // valid index.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    // A cubic Hermite segment.
    const float bend = SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t;
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

}

Ease Ease::Curve(std::vector<Vec2> keys) {
    // Finds neighbours whose times fall or are equal, so two keys at one time are refused too.
    const bool ordered =
        std::ranges::adjacent_find(keys, std::greater_equal(), &Vec2::x) == keys.end();
    if (keys.size() < 2 || !ordered) {
        throw std::invalid_argument("a curve needs two or more keys in time order");
    }
    Ease ease;
    ease._keys = std::make_shared<const std::vector<Vec2>>(std::move(keys));
    return ease;
}

float Ease::operator()(float time) const {
    if (_keys) return OnCurve(*_keys, time);
    if (time <= 0 || time >= 1 || _kind == Linear) return Clamp01(time);
    const int form = _kind % FormsPerFamily;
    const auto family = static_cast<Kind>(_kind - form);
    if (form == 0) return EaseIn(family, time);
    // Out is In turned by half a circle: OutQuad at 0.5 is 1 - 0.25 = 0.75. InOut squeezes both
    // into half the time and height, so InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    if (form == 1) return 1 - EaseIn(family, 1 - time);
    return time < 0.5f ? EaseIn(family, 2 * time) / 2 : 1 - EaseIn(family, 2 - 2 * time) / 2;
}

void ParseField(Ease& value, std::string_view text) {
    // The semicolon alone marks a curve; without one the text is read as a kind.
    if (text.find(';') == text.npos) {
        Ease::Kind kind{};
        ParseField(kind, text);
        value = kind;
        return;
    }
    std::vector<Vec2> keys;
    for (const std::string_view key : Split(text, ';')) ParseField(keys.emplace_back(), key);
    value = Ease::Curve(std::move(keys));
}

}
