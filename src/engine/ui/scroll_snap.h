// A pager: pages side by side that the player swipes between, and the toggles that follow it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace quorral::inline engine {

/// Every active child of `content` is a page, and gets the size of the pager's own node.
class HorizontalScrollSnap : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Node& Content() const { return *content; }
    int PageCount() const;
    /// The page that is shown, or that the pager is moving to.
    int CurrentPage() const { return _currentPage; }
    bool IsMoving() const { return _dragging || _slide.IsActive(); }

    /// A page that does not exist is ignored.
    void GoToScreen(int page);
    void NextScreen() { GoToScreen(_currentPage + 1); }
    void PreviousScreen() { GoToScreen(_currentPage - 1); }
    /// Shows the page at once, raising only the page change.
    void JumpToScreen(int page);
    void SetStartingScreen(int page) { startingScreen = page; }

    /// Whether the player can drag it; it goes to pages in any case.
    bool IsSwipeEnabled() const { return swipeEnabled; }
    void SetSwipeEnabled(bool value) { swipeEnabled = value; }

    bool AcceptsDrag(Axis axis) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// A drag or a move to a page begins.
    Event<> SelectionChangeStartEvent;
    /// Follows every start once the page is decided, also when that is the same page again.
    Event<int> SelectionPageChangedEvent;
    /// The pages have come to rest.
    Event<int> SelectionChangeEndEvent;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void BeforeLayout() override;
    void SettleOn(int page);
    void ScrollTo(float pages);

    Ref<Node> content;
    int startingScreen = 0;
    bool swipeEnabled = true;
    float transitionDuration = 0.35f;

    int _currentPage = 0;
    /// In pages.
    float _scroll = 0;
    bool _dragging = false;
    DragSpeed _dragSpeed;
    Tween _slide;
};

/// One toggle for each page: switching one on goes to its page, and the page's toggle is kept on.
class PaginationManager : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    void OnStarted() override { ShowPage(scrollSnap->CurrentPage()); }
    void ShowPage(int page);

    Ref<HorizontalScrollSnap> scrollSnap;
    std::vector<Ref<Toggle>> toggles;
};

}
