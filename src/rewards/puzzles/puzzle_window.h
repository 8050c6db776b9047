// Pages through the started puzzles, fading in the pieces that were just won.
#pragma once

#include "core/windows/window.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/puzzles/puzzle_manager.h"

namespace quorral::rewards::puzzles {

// One page: a picture divided into cells that are switched by id. Initialize sets the puzzle's id
// and starts the loading of its sprites, while SetActiveCell touches only visibility and alpha and
// so need not wait for them.
class PuzzleView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int PuzzleId() const { return _puzzleId; }
    void Initialize(int puzzleId);
    void SetActiveCell(int id, bool active, bool animated);

private:
    struct PuzzleCell {
        // Matches the entries of the puzzle's order, which decide when this cell is filled.
        int id = 0;
        Ref<Image> image;

        void Describe(Fields& fields) { fields.Add("id", id).Add("image", image); }
    };

    void OnCreated() override;
    Routine LoadSprites();

    std::vector<PuzzleCell> cells;
    // {0} takes the puzzle's id, so puzzle 3 loads Atlases/Puzzles/Puzzle_3.
    std::string puzzleIdAlias = "Atlases/Puzzles/Puzzle_{0}";
    std::string cellIdAlias = "cell_{0}";
    float fadeDuration = 0.4f;
    float fadeInValue = 1;
    float fadeOutValue = 0;

    int _puzzleId = 0;
};

/// Arguments, all optional: [int puzzle id, bool animated, int pieces before, Action run on close].
class PuzzleWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    // Pieces from oldProgressIndex up to progressIndex are the new ones, and they fade in if
    // animated is set.
    void OnPuzzleUpdate(int puzzleId, int progressIndex, bool animated, int oldProgressIndex);
    void SetProgressLabel();
    void UpdatePuzzlesVisibility();
    // Neither step checks for the ends, because ShowPuzzle limits the index.
    void OnPreviousButtonClicked() { ShowPuzzle(_activePuzzleIndex - 1); }
    void OnNextButtonClicked() { ShowPuzzle(_activePuzzleIndex + 1); }

private:
    void OnCreated() override { confettiParticles->SetActive(false); }
    void OnWindowAppeared() override;
    void OnClose() override;
    void ShowPuzzle(int index);
    /// The number of views when there is no such puzzle.
    int IndexOfPuzzle(int puzzleId) const;
    // Needs at least one view, since at throws on an empty list.
    int ActivePuzzleId() const { return _puzzles.at(_activePuzzleIndex)->PuzzleId(); }

    Ref<Node> puzzlesHolder;
    Template puzzleViewTemplate;
    Ref<Label> puzzleProgressLabel;
    // {0} is the count of placed pieces and {1} the puzzle's size, as in 3/9.
    std::string puzzleProgressAlias = "{0}/{1}";
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<Node> confettiParticles;

    ManagerReference<PuzzleManager> _puzzleManager;
    // In the configuration's order without the puzzles not yet started, so an index here is not an
    // index into GetPuzzles.
    std::vector<Ref<PuzzleView>> _puzzles;
    int _activePuzzleIndex = 0;
    bool _animated = false;
    Action _onClose;
};

}
