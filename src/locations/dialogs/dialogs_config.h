// The configuration of the girls' dialogs. Every text is a term.
#pragma once

#include "core/records/record.h"
#include "locations/dialogs/reward_manager.h"

namespace quorral::locations::dialogs::config {

struct DialogGirlData {
    int id = 0;
    std::string name;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("name", name); }
};

struct DialogGirlDataList {
    static constexpr auto Key = "dialogGirls";

    std::vector<DialogGirlData> girls;

    void Describe(RecordFields& fields) { fields.Add("girls", girls); }
};

struct Answer {
    // An answer whose reaction isn't set keeps Invalid, which still earns 1 point, against 2 for
    // Valid and 3 for Best.
    AnswerReaction reaction = AnswerReaction::Invalid;
    std::string answer;
    std::string reply;

    void Describe(RecordFields& fields) {
        fields.Add("reaction", reaction).Add("answer", answer).Add("reply", reply);
    }
};

struct DialogNode {
    /// Not used.
    int id = 0;
    std::string question;
    // DialogsSystem shuffles this list as it enters the node, so nothing may rest on the order
    // configured here.
    std::vector<Answer> answers;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("question", question).Add("answers", answers);
    }
};

struct Dialog {
    /// A girl's dialogs count from 1.
    static std::string Key(int girlId, int dialogNumber) {
        // Girl 2's first dialog is found under Girl_2_Dialog_1.
        return fmt::format("Girl_{}_Dialog_{}", girlId, dialogNumber);
    }

    // Asked in this order; with an empty list the first MoveNext already returns false.
    std::vector<DialogNode> nodes;

    void Describe(RecordFields& fields) { fields.Add("nodes", nodes); }
};

}
