// Walks through one dialog, question by question.
#pragma once

#include "core/util/list_extensions.h"
#include "locations/dialogs/dialogs_config.h"

namespace quorral::locations::dialogs {

class DialogsSystem {
public:
    explicit DialogsSystem(config::Dialog dialog = {}) : _dialog(std::move(dialog)) {}

    /// Enters the next node and shuffles its answers; false when there is none.
    bool MoveNext() {
        if (_currentNodeIndex >= NodesCount()) return false;
        Shuffle(_dialog.nodes[_currentNodeIndex++].answers);
        return true;
    }

    /// These two throw before the first node is entered.
    const std::string& GetQuestion() const { return CurrentNode().question; }
    const std::vector<config::Answer>& GetAnswers() const { return CurrentNode().answers; }

    int NodesCount() const { return static_cast<int>(_dialog.nodes.size()); }
    /// How many nodes have been entered, which is the number of the current question.
    int CurrentNodeIndex() const { return _currentNodeIndex; }

private:
    const config::DialogNode& CurrentNode() const {
        return _dialog.nodes.at(_currentNodeIndex - 1);
    }

    config::Dialog _dialog;
    int _currentNodeIndex = 0;
};

}
