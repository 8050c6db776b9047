// The words of a command line, taken off one by one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace quorral::drive {

/// Whatever is missing or malformed throws a DriverError.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    std::string Next();
    double NextNumber();
    Vec2 NextPoint();
    /// Takes two numbers if they are all that is left.
    std::optional<Vec2> OnlyPoint();
    /// Takes the last word if it is a number and at least `keep` words stand before it.
    std::optional<double> LastNumber(std::size_t keep);
    /// All that is left, without the double quotes that may be around it.
    std::string Rest();
    void RequireEnd() const;

private:
    std::string_view _rest;
};

std::optional<double> ToNumber(std::string_view text);

}
