// Eases: how a tween's progress follows its time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quorral::inline engine {

class Ease {
public:
    /// Each family comes as In, Out and InOut, in that order.
    enum Kind : int {
        // clang-format off
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack, OutBack, InOutBack,
        InBounce, OutBounce, InOutBounce,
        Linear,
        // clang-format on
    };

    Ease(Kind kind = OutQuad) : _kind(kind) {}
    /// A smooth curve through (time, progress) keys in time order, level at its peaks.
    static Ease Curve(std::vector<Vec2> keys);

    float operator()(float time) const;
    bool IsLinear() const { return _kind == Linear && !_keys; }

private:
    Kind _kind;
    std::shared_ptr<const std::vector<Vec2>> _keys;
};

/// A name such as "OutBack", or a curve's keys: "0 0; 0.7 1.1; 1 1".
void ParseField(Ease& value, std::string_view text);

}
