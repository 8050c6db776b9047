// The picture puzzles, and how many pieces of each have been placed.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/base/event.h"

namespace quorral::rewards::puzzles {
namespace config {

struct Puzzle {
    int id = 0;
    /// The ids of its cells, in the order in which they are filled.
    std::vector<int> order;

    void Describe(RecordFields& fields) { fields.Add("id", id).Add("order", order); }
};

struct PuzzleCollection {
    static constexpr auto Key = "PuzzleCollection";

    std::vector<Puzzle> puzzles;

    void Describe(RecordFields& fields) { fields.Add("puzzles", puzzles); }
};

}

struct PuzzleProgress {
    static constexpr auto SavedName = "PuzzleProgress";

    int id = 0;
    /// The pieces placed; it can exceed the puzzle's size.
    int progressIndex = 0;
    /// Never set: completion follows from the count.
    bool completed = false;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("progressIndex", progressIndex).Add("completed", completed);
    }
};

/// A lookup answers null for an unknown id. Progress pointers last until another puzzle starts.
class PuzzleManager : public Manager, public IDataSaveContainer {
public:
    struct Placement {
        int puzzleId = 0;
        int oldProgressIndex = 0;
    };

    /// Starts the first puzzle when none has been started.
    PuzzleManager(config::PuzzleCollection collection, std::vector<PuzzleProgress> progress);

    const std::vector<config::Puzzle>& GetPuzzles() const { return _puzzleCollection.puzzles; }
    const config::Puzzle* GetPuzzle(int id) const;
    const PuzzleProgress* GetPuzzleProgress(int id) const;
    bool IsPuzzleCompleted(int id) const;
    /// The started ones, completed or not.
    int ActivePuzzlesCount() const { return static_cast<int>(_progresses.size()); }

    /// Starts the puzzle unless it has been started.
    const PuzzleProgress* AddPuzzleProgress(int id);
    /// Places one piece of a started puzzle.
    void UpgradePuzzleProgress(int id);
    /// Puts all the pieces into the first of these puzzles that is not completed. Nothing when
    /// they have nowhere to go.
    std::optional<Placement> PlacePieces(const std::vector<int>& puzzleIds, int amount);

    SavedObject GetInstance() const override { return SavedObject::Of(_progresses); }

    /// With the puzzle's id and its new count.
    Event<int, int> PuzzleUpdatedEvent;

private:
    config::PuzzleCollection _puzzleCollection;
    std::vector<PuzzleProgress> _progresses;
};

}
