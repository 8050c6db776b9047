/*
 * Builds one page for each started puzzle and shows one page at a time. Open creates the views in
 * the configuration's order, and OnPuzzleUpdate turns each puzzle's count into shown, hidden or
 * fading cells. ShowPuzzle comes last, since it needs the full list to limit the index, and both
 * arrow buttons lead back to it. Sprites arrive through a separate task, so a cell can be switched
 * on before its picture is there.
 */
#include "rewards/puzzles/puzzle_window.h"

#include "core/config/resource_loader.h"
#include "core/util/list_extensions.h"
#include "ui/widgets/paging.h"

namespace quorral::rewards::puzzles {

void PuzzleView::Describe(Fields& fields) {
    fields.Add("cells", cells).Add("puzzleIdAlias", puzzleIdAlias).Add("cellIdAlias", cellIdAlias);
    fields.Add("fadeDuration", fadeDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue);
}

void PuzzleView::OnCreated() {
    // Cells start hidden, and SetActiveCell is what turns them on.
    for (const PuzzleCell& cell : cells) cell.image->SetActive(false);
}

void PuzzleView::Initialize(int puzzleId) {
    _puzzleId = puzzleId;
    StartTask(this, LoadSprites());
}

Routine PuzzleView::LoadSprites() {
    const auto atlas =
        co_await ResourceLoader::Load<SpriteAtlas>(FormatText(puzzleIdAlias, _puzzleId));
    // A null atlas ends the loop at once and leaves the images as they were.
    for (std::size_t i = 0; atlas && i < cells.size(); ++i) {
        // The position in the list picks the sprite, not the cell's id, and sprite names count
        // from 1: the cell at index 0 takes cell_1 under the default alias.
        cells[i].image->SetSprite(atlas->GetSprite(FormatText(cellIdAlias, i + 1)));
    }
}

void PuzzleView::SetActiveCell(int id, bool active, bool animated) {
    const PuzzleCell* cell = FindBy(cells, &PuzzleCell::id, id);
    // An id without a cell in this view is passed over.
    if (!cell) return;
    cell->image->SetActive(active);
    if (!animated) return;
    // The fade has to start from the hidden value, so it is set first.
    cell->image->SetAlpha(fadeOutValue);
    Fade(cell->image, fadeInValue, fadeDuration);
}

void PuzzleWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("puzzlesHolder", puzzlesHolder).Add("puzzleViewTemplate", puzzleViewTemplate);
    fields.Add("puzzleProgressLabel", puzzleProgressLabel);
    fields.Add("puzzleProgressAlias", puzzleProgressAlias);
    fields.Add("nextButton", nextButton).Add("previousButton", previousButton);
    fields.Add("confettiParticles", confettiParticles);
}

void PuzzleWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    args.Read(1, _animated);
    args.Read(3, _onClose);
    const int oldProgressIndex = args.Get<int>(2).value_or(0);

    for (const config::Puzzle& puzzle : _puzzleManager->GetPuzzles()) {
        const PuzzleProgress* progress = _puzzleManager->GetPuzzleProgress(puzzle.id);
        if (!progress) continue;
        _puzzles.emplace_back(Instantiate<PuzzleView>(puzzleViewTemplate, *puzzlesHolder));
        _puzzles.back()->Initialize(puzzle.id);
        OnPuzzleUpdate(puzzle.id, progress->progressIndex, _animated, oldProgressIndex);
    }
    const std::optional<int> wanted = args.Get<int>(0);
    // Without a wanted id the index is one past the end, which ShowPuzzle brings back to the last
    // started puzzle. An id that has no view ends up there too.
    ShowPuzzle(wanted ? IndexOfPuzzle(*wanted) : static_cast<int>(_puzzles.size()));
    nextButton->ClickedEvent.Subscribe(this, &PuzzleWindow::OnNextButtonClicked);
    previousButton->ClickedEvent.Subscribe(this, &PuzzleWindow::OnPreviousButtonClicked);
}

int PuzzleWindow::IndexOfPuzzle(int puzzleId) const {
    return static_cast<int>(std::ranges::find(_puzzles, puzzleId, &PuzzleView::PuzzleId) -
                            _puzzles.begin());
}

void PuzzleWindow::OnPuzzleUpdate(int puzzleId, int progressIndex, bool animated,
                                  int oldProgressIndex) {
    // The puzzle must be configured and have its view in the list already, which is why Open adds
    // the view before it calls this.
    const int index = IndexOfPuzzle(puzzleId);
    const std::vector<int>& order = _puzzleManager->GetPuzzle(puzzleId)->order;
    // With order {7, 2, 5}, a count of 2 and an old count of 1, cell 7 is simply shown, cell 2
    // fades in and cell 5 is hidden. A count above the size shows every cell.
    for (int piece = 0; piece < std::ssize(order); ++piece) {
        const bool placed = piece < progressIndex;
        _puzzles.at(index)->SetActiveCell(order[piece], placed,
                                          animated && placed && piece >= oldProgressIndex);
    }
    if (index == _activePuzzleIndex) SetProgressLabel();
}

void PuzzleWindow::ShowPuzzle(int index) {
    // With 3 views, 3 becomes 2 and -1 becomes 0. The lower limit is applied last, so that an
    // empty list gives 0 and not -1.
    _activePuzzleIndex = std::max(std::min(index, static_cast<int>(_puzzles.size()) - 1), 0);
    UpdatePuzzlesVisibility();
    SetProgressLabel();
}

void PuzzleWindow::UpdatePuzzlesVisibility() {
    const int count = static_cast<int>(_puzzles.size());
    for (int i = 0; i < count; ++i) _puzzles[i]->SetActive(i == _activePuzzleIndex);
    ui::ShowPageArrows(*previousButton, *nextButton, _activePuzzleIndex, count);
}

void PuzzleWindow::SetProgressLabel() {
    const int id = ActivePuzzleId();
    puzzleProgressLabel->SetText(FormatText(puzzleProgressAlias,
                                            _puzzleManager->GetPuzzleProgress(id)->progressIndex,
                                            _puzzleManager->GetPuzzle(id)->order.size()));
}

void PuzzleWindow::OnWindowAppeared() {
    // Decided once the window has appeared, for the page shown at that moment; turning pages does
    // not decide it again.
    confettiParticles->SetActive(_animated && _puzzleManager->IsPuzzleCompleted(ActivePuzzleId()));
}

void PuzzleWindow::OnClose() {
    // The caller's action runs before the base class closes the window.
    _onClose();
    UIWindow::OnClose();
}

}
