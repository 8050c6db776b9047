/*
 * Keeps the scroll position in units of pages, so 1.5 lies halfway between the second and third
 * page. Drags move it freely; a release or a request picks a whole page, and SettleOn slides
 * there. The page change is raised as the slide begins, and PaginationManager follows it to set
 * its toggles, which in turn ask for pages when switched on.
 */
#include "engine/ui/scroll_snap.h"

namespace quorral::inline engine {
namespace {

/// A release turns the page when the drag, carried on for this many seconds, passes this share.
constexpr float FlingSeconds = 0.15f;
constexpr float TurningShare = 0.25f;
constexpr float ResistanceBeyondEnds = 0.3f;

}

void HorizontalScrollSnap::Describe(Fields& fields) {
    fields.Add("content", content).Add("startingScreen", startingScreen);
    fields.Add("swipeEnabled", swipeEnabled).Add("transitionDuration", transitionDuration);
    fields.Signal("onSelectionChangeStart", SelectionChangeStartEvent);
    fields.Signal("onSelectionPageChanged", SelectionPageChangedEvent);
    fields.Signal("onSelectionChangeEnd", SelectionChangeEndEvent);
    fields.Operation("NextScreen", [this] { NextScreen(); });
    fields.Operation("PreviousScreen", [this] { PreviousScreen(); });
    fields.Operation<int>("GoToScreen", [this](int page) { GoToScreen(page); });
    fields.Operation<bool>("SetSwipeEnabled", [this](bool value) { SetSwipeEnabled(value); });
}

void HorizontalScrollSnap::OnCreated() {
    // The upper bound is kept at 0 or more, so a pager without pages starts at 0.
    _currentPage = std::clamp(startingScreen, 0, std::max(PageCount() - 1, 0));
    _scroll = static_cast<float>(_currentPage);
    // The pages' own components measure them when they are created.
    BeforeLayout();
}

void HorizontalScrollSnap::OnDeactivated() {
    // A drag that is cut off returns to its page, and clearing the drag makes any OnDrag or
    // OnEndDrag still to come do nothing.
    if (_dragging) SettleOn(_currentPage);
}

int HorizontalScrollSnap::PageCount() const {
    return static_cast<int>(std::ranges::count_if(content->Children(), &Node::IsActiveSelf));
}

void HorizontalScrollSnap::BeforeLayout() {
    content->SetAnchors({0, 0}, {1, 1});
    content->SetSizeDelta({});
    // Page 0 spans the anchors 0 to 1, page 1 spans 1 to 2, and so on, in content as wide as the
    // pager. Inactive children take no slot, so page numbers count active ones only.
    float left = 0;
    for (Node* page : content->Children()) {
        if (!page->IsActiveSelf()) continue;
        page->SetAnchors({left, 0}, {left + 1, 1});
        page->SetOffsets({}, {});
        ++left;
    }
    // The content's offset is a multiple of the pager's width, so it must be worked out again when
    // that may have changed.
    ScrollTo(_scroll);
}

void HorizontalScrollSnap::ScrollTo(float pages) {
    _scroll = pages;
    content->SetPosition({-pages * GetNode().Size().x, 0});
}

void HorizontalScrollSnap::GoToScreen(int page) {
    // Asking for the current page passes this check and raises the events again.
    if (page < 0 || page >= PageCount()) return;
    SelectionChangeStartEvent.Raise();
    SettleOn(page);
}

void HorizontalScrollSnap::JumpToScreen(int page) {
    if (page < 0 || page >= PageCount()) return;
    // A slide left running would pull the content away from the page set below.
    _slide.Kill();
    _dragging = false;
    _currentPage = page;
    ScrollTo(static_cast<float>(page));
    SelectionPageChangedEvent.Raise(page);
}

void HorizontalScrollSnap::SettleOn(int page) {
    _dragging = false;
    // Set before the event is raised, as listeners compare it with the page they would ask for.
    _currentPage = page;
    _slide.Kill();
    // Starts from wherever the scroll stands, fractions included, so a release does not make the
    // pages jump.
    _slide = Animate(_scroll, page, transitionDuration, [this](float pages) { ScrollTo(pages); })
                 .SetEase(Ease::OutCubic)
                 .OnComplete([this] { SelectionChangeEndEvent.Raise(_currentPage); });
    SelectionPageChangedEvent.Raise(page);
}

bool HorizontalScrollSnap::AcceptsDrag(Axis axis) const {
    return axis == Axis::Horizontal && swipeEnabled && IsInteractable();
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEvent&) {
    _slide.Kill();
    _dragging = true;
    _dragSpeed.Reset();
    SelectionChangeStartEvent.Raise();
}

void HorizontalScrollSnap::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    // Dragging left, a negative delta, moves on to higher pages. The delta is in world units, so
    // it is divided by the pager's width in the world.
    const float pages = -event.delta.x / GetNode().WorldBounds().Size().x;
    _dragSpeed.Add(pages);
    // With three pages the free range is 0 to 2. Beyond it a drag by 0.1 of a page moves only
    // 0.03, in either direction, while the speed still counts the full 0.1.
    const bool beyondEnds = _scroll < 0 || _scroll > PageCount() - 1;
    ScrollTo(_scroll + pages * (beyondEnds ? ResistanceBeyondEnds : 1));
}

void HorizontalScrollSnap::OnEndDrag(const PointerEvent&) {
    if (!_dragging) return;
    // From page 1, a release at 1.15 with a speed of 1 page a second gives 0.15 + 0.15 = 0.3,
    // which turns to page 2; the same release at rest gives 0.15 and goes back.
    const float travel = _scroll + _dragSpeed.Value() * FlingSeconds - _currentPage;
    // The two comparisons make -1, 0 or 1, so even a long drag turns a single page. Swiping
    // switched off during the drag sends it back to its page.
    const int step = swipeEnabled ? (travel > TurningShare) - (travel < -TurningShare) : 0;
    SettleOn(std::clamp(_currentPage + step, 0, std::max(PageCount() - 1, 0)));
}

void PaginationManager::Describe(Fields& fields) {
    fields.Add("scrollSnap", scrollSnap).Add("toggles", toggles);
}

void PaginationManager::OnCreated() {
    scrollSnap->SelectionPageChangedEvent.Subscribe(this, &PaginationManager::ShowPage);
    for (int page = 0; page < std::ssize(toggles); ++page) {
        toggles[page]->SwitchedOnEvent.Subscribe(this, [this, page] {
            // ShowPage switches the toggle on itself, which may lead back here; by then the pager
            // already has this page, and the check ends the circle.
            if (scrollSnap->CurrentPage() != page) scrollSnap->GoToScreen(page);
        });
    }
}

void PaginationManager::ShowPage(int page) {
    // The others go off before the page's own goes on. A page beyond the last toggle leaves them
    // all off.
    for (int i = 0; i < std::ssize(toggles); ++i) {
        if (i != page) toggles[i]->SetOn(false);
    }
    if (page < std::ssize(toggles)) toggles[page]->SetOn(true);
}

}
