// The numbers of the dialogs' reward bar, whose iterations count from 1.
#pragma once

#include "core/registry/managers_holder.h"

namespace quorral::locations::dialogs {

enum class AnswerReaction { Invalid, Valid, Best };

class RewardManager : public Manager {
public:
    /// The points that fill the bar.
    int GetTargetValue(int iteration) const { return iteration * 4 + 10; }
    /// The energy that the full bar pays.
    int GetRewardValue(int iteration) const { return iteration * 5; }
    /// The points of one answer.
    int GetValueIncrement(AnswerReaction reaction) const {
        switch (reaction) {
            case AnswerReaction::Invalid: return 1;
            case AnswerReaction::Valid: return 2;
            case AnswerReaction::Best: return 3;
        }
        return 0;
    }
};

}
