/*
 * Joins the configured puzzles to the saved piece counts by id, and turns won pieces into higher
 * counts. PlacePieces chooses a puzzle, has AddPuzzleProgress start it if need be, then calls
 * UpgradePuzzleProgress piece by piece, so listeners hear of each new count in turn. Completion is
 * worked out from the count each time it is asked for.
 */
#include "rewards/puzzles/puzzle_manager.h"

#include <algorithm>

#include "core/util/list_extensions.h"

namespace quorral::rewards::puzzles {
namespace {

/// Takes the pieces when a list names a completed puzzle twice.
constexpr int FallbackPuzzleId = 1;

}

PuzzleManager::PuzzleManager(config::PuzzleCollection collection,
                             std::vector<PuzzleProgress> progress)
    : _puzzleCollection(std::move(collection)), _progresses(std::move(progress)) {
    if (_progresses.empty() && !GetPuzzles().empty()) AddPuzzleProgress(GetPuzzles().front().id);
}

const config::Puzzle* PuzzleManager::GetPuzzle(int id) const {
    return FindBy(_puzzleCollection.puzzles, &config::Puzzle::id, id);
}

const PuzzleProgress* PuzzleManager::GetPuzzleProgress(int id) const {
    return FindBy(_progresses, &PuzzleProgress::id, id);
}

// A puzzle of 4 cells is completed at a count of 4 and still at 6. An id that is unknown or not
// started is not completed.
bool PuzzleManager::IsPuzzleCompleted(int id) const {
    const auto* progress = GetPuzzleProgress(id);
    const auto* puzzle = GetPuzzle(id);
    return progress && puzzle && progress->progressIndex >= std::ssize(puzzle->order);
}

const PuzzleProgress* PuzzleManager::AddPuzzleProgress(int id) {
    if (!GetPuzzleProgress(id) && GetPuzzle(id)) _progresses.push_back({.id = id});
    // Looked up afresh, because push_back may have moved the records.
    return GetPuzzleProgress(id);
}

void PuzzleManager::UpgradePuzzleProgress(int id) {
    auto* progress = FindBy(_progresses, &PuzzleProgress::id, id);
    if (progress && GetPuzzle(id)) PuzzleUpdatedEvent.Raise(id, ++progress->progressIndex);
}

std::optional<PuzzleManager::Placement> PuzzleManager::PlacePieces(
    const std::vector<int>& puzzleIds, int amount) {
    const auto open =
        std::ranges::find_if(puzzleIds, [this](int id) { return !IsPuzzleCompleted(id); });
    const bool allCompleted = open == puzzleIds.end();
    // Completed puzzles all have records, so fewer records than ids means a repeated id: {3, 3}
    // with one record goes on to the fallback. An empty list stops here.
    if (allCompleted && _progresses.size() >= puzzleIds.size()) return std::nullopt;

    const auto* progress = AddPuzzleProgress(allCompleted ? FallbackPuzzleId : *open);
    if (!progress) return std::nullopt;
    // Copied before the loop, which raises the live record: with 3 placed and 2 won, this keeps 3
    // while the record ends at 5.
    const Placement placement{progress->id, progress->progressIndex};
    for (int piece = 0; piece < amount; ++piece) UpgradePuzzleProgress(placement.puzzleId);
    return placement;
}

}
