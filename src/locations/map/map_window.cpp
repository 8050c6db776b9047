/*
 * Runs the map: opening it sets each location's lock, jumps to the current location and, when a
 * room was just completed, either unlocks the next location or scrolls to the coming-soon view. A
 * tap and a finished unlock both end in Enter, which switches the location and closes the window,
 * but only the tap raises OnMapItemClicked, which turns the pager if one was passed.
 */
#include "locations/map/map_window.h"

#include "core/util/scene_extensions.h"

namespace quorral::locations::map {
namespace {

constexpr auto ComingSoonWindowName = "ComingSoonWindow";

}

Sequence RoomCompletedAnimation::ShowAnimation(MapItemButton& locationButton, Action callback) {
    SetActive(true);
    // UnlockItem is called while the sequence is being built, so the rays show at once. The
    // callback comes at 1.5 seconds, and the second after it lets the half-second scroll end
    // before the padlock opens.
    return NewSequence()
        .Wait(1.5f)
        .Call(callback)
        .Wait(1)
        .Append(locationButton.UnlockItem())
        .Wait(0.5f);
}

void MapWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("locationButtons", locationButtons).Add("comingSoonView", comingSoonView);
    fields.Add("roomCompletedAnimation", roomCompletedAnimation).Add("scrollRect", scrollRect);
    fields.Add("closeButton", closeButton);
}

void MapWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    const auto pager = args.Get<Ref<HorizontalScrollSnap>>(1);
    const auto page = args.Get<int>(2);
    if (pager && page) OnMapItemClicked.Subscribe(this, [=] { (*pager)->GoToScreen(*page); });
    Initialize();

    const int currentId = _locationController->CurrentLocationId();
    if (const auto* current = FindButton(currentId)) {
        // A zero duration, completed on the spot, places the map without visible motion; clamping
        // then keeps it within its edges.
        ScrollToTarget(current->GetNode(), 0).Complete();
        scrollRect->ClampContent();
    }
    // The buttons' ids must run without gaps, because the next location is the current id plus 1
    // and a null here is taken to mean that the map has no more.
    MapItemButton* next = FindButton(currentId + 1);
    if (!next && _dataSaver->GetData(ShowComingSoonWindowKey, false)) {
        windowsManager.Open(ComingSoonWindowName);
        _dataSaver->PutData(ShowComingSoonWindowKey, false);
    }

    const bool roomCompleted = args.Get<bool>(0).value_or(false);
    if (roomCompleted) next ? Unlock(*next) : AnnounceComingSoon();
}

void MapWindow::Initialize() {
    for (const auto& button : locationButtons) {
        button->SetLock(!_locationController->LocationUnlocked(button->Id()));
        button->OnButtonClicked.Subscribe(this, [this, id = button->Id()] {
            OnMapItemClicked.Raise();
            Enter(id);
        });
    }
}

Sequence MapWindow::ScrollToTarget(const Node& target, float duration) {
    Node& content = scrollRect->Content();
    const float y = GetSnapPosition(scrollRect->GetNode(), content, target).y;
    // An earlier scroll would go on moving the same content, so it is stopped first.
    _scrollSequence.Kill();
    _scrollSequence = NewSequence().Append(MoveY(content, y, duration));
    return _scrollSequence;
}

MapItemButton* MapWindow::FindButton(int locationId) const {
    for (const auto& button : locationButtons) {
        if (button->Id() == locationId) return button.Get();
    }
    return nullptr;
}

void MapWindow::Enter(int locationId) {
    _locationController->SwitchLocation(locationId);
    Close();
}

void MapWindow::Unlock(MapItemButton& button) {
    // Neither this nor the close button is put back, as the sequence ends in Enter, which closes
    // the window.
    scrollRect->SetMovement(ScrollMovement::Clamped);
    closeButton->SetActive(false);
    const Action scroll{this,
                        [this, &button] { ScrollToTarget(button.GetNode(), ScrollDuration); }};
    roomCompletedAnimation->ShowAnimation(button, scroll).Call([this, id = button.Id()] {
        Enter(id);
    });
}

void MapWindow::AnnounceComingSoon() {
    // The map stays open here, so its movement is remembered and restored once the scroll has
    // ended.
    const ScrollMovement movement = scrollRect->Movement();
    scrollRect->SetMovement(ScrollMovement::Clamped);
    ScrollToTarget(*comingSoonView, ScrollDuration).Call([=, this] {
        scrollRect->ClampContent();
        scrollRect->SetMovement(movement);
        _windowsManager->Open(ComingSoonWindowName);
    });
}

void RoomCompletedWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("nextRoomButton", nextRoomButton).Add("fanfareClip", fanfareClip);
}

void RoomCompletedWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    if (fanfareClip) _audioManager->Play(fanfareClip);
    nextRoomButton->ClickedEvent.Subscribe(this, &RoomCompletedWindow::Close);
}

void MapWindowButton::Describe(Fields& fields) {
    fields.Add("button", button).Add("horizontalScrollSnap", horizontalScrollSnap);
    fields.Add("roomContainerIndex", roomContainerIndex);
}

void MapWindowButton::OpenWindow() {
    // The false says that no room was completed, so nothing is unlocked; the other two let a pick
    // turn the pager, by default to page 3.
    _windowsManager->Open(MapWindowKey, {false, horizontalScrollSnap, roomContainerIndex});
}

}
