// Something that a script can expect, wait for or branch on.
#pragma once

#include <functional>

#include "drive/words.h"

namespace quorral::drive {

class Driver;

struct Condition {
    std::function<bool()> holds;
    /// What there is instead, for the message when it does not hold.
    std::function<std::string()> describeActual;
};

/// Takes all the words. With `timeout`, a last number that the condition can do without goes there.
Condition ParseCondition(Driver& driver, Words& words, double* timeout = nullptr);

}
