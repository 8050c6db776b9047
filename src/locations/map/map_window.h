// The map of the locations: for going back to one, and for unlocking the next.
#pragma once

#include "core/save/data_saver.h"
#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/scroll_view.h"
#include "locations/map/map_item_button.h"

namespace quorral::locations::map {

/// Its node covers the map while it runs, so that no tap can cut the unlock short.
class RoomCompletedAnimation : public Behaviour {
public:
    /// The callback brings the button into view.
    Sequence ShowAnimation(MapItemButton& locationButton, Action callback);

private:
    void OnCreated() override { SetActive(false); }
};

/// Arguments: [bool roomCompleted], then optionally [Ref<HorizontalScrollSnap>, int page] for a
/// pager to turn when a location is picked.
class MapWindow : public UIWindow {
public:
    static constexpr auto ShowComingSoonWindowKey = "ShowComingSoonWindow";

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;
    void Initialize();
    Sequence ScrollToTarget(const Node& target, float duration);

    /// Before the picked location becomes current.
    Event<> OnMapItemClicked;

private:
    static constexpr float ScrollDuration = 0.5f;

    MapItemButton* FindButton(int locationId) const;
    void Enter(int locationId);
    void Unlock(MapItemButton& button);
    void AnnounceComingSoon();

    std::vector<Ref<MapItemButton>> locationButtons;
    Ref<Node> comingSoonView;
    Ref<RoomCompletedAnimation> roomCompletedAnimation;
    Ref<ScrollView> scrollRect;
    /// Hidden during the unlock, which closes the window by itself.
    Ref<Node> closeButton;
    ManagerReference<LocationController> _locationController;
    ManagerReference<DataSaver> _dataSaver;
    Sequence _scrollSequence;
};

class RoomCompletedWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    Ref<Button> nextRoomButton;
    AudioClip fanfareClip;
    ManagerReference<AudioManager> _audioManager;
};

class MapWindowButton : public Component {
public:
    static constexpr auto MapWindowKey = "MapWindow";

    void Describe(Fields& fields) override;
    void OpenWindow();

private:
    void OnCreated() override {
        button->ClickedEvent.Subscribe(this, &MapWindowButton::OpenWindow);
    }

    Ref<Button> button;
    Ref<HorizontalScrollSnap> horizontalScrollSnap;
    int roomContainerIndex = 3;
    ManagerReference<WindowsManager> _windowsManager;
};

}
