// The page that shows the current location's room, and runs the purchase of its girls' upgrades.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/wallet/wallet.h"
#include "locations/room/phrases_provider.h"
#include "locations/room/room.h"
#include "locations/room/room_completed_animation.h"
#include "locations/room/training_photo.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "ui/rewards/flight.h"

namespace quorral::locations {

class LocationView : public Behaviour {
public:
    static constexpr auto RoomPath = "Prefabs/Rooms/Room_{0}";

    void Describe(Fields& fields) override;

    HorizontalScrollSnap& ScrollSnap() const { return _room->ScrollSnap(); }
    void SwitchRoom();
    Routine InitializeRoom();
    /// Shows the look that the girl's dialogs have earned her.
    void UpgradeGirlView(int girlIndex, bool immediately, Action callback = {});

    void BlockSwipe(bool blocked);
    void MoveLeft();
    void MoveRight();
    void UpdateArrowsVisibility() { SetArrowsActive(ScrollSnap().CurrentPage()); }
    void SetArrowsActive(int selectedIndex);

    /// Clears the controls away and opens the upgrades, unless the upgrade button is not on offer.
    void EnterUpgradeMode();
    void OpenUpgradeWindow();
    /// After every close of the upgrades window, also the one that follows a purchase.
    void OnUpgradeWindowCanceled();
    void OnUpgradePanelClosed();

    /// Buys the girl's next step, first showing the analyst's discount when she grants one.
    void UpgradeGirl(int girlIndex, int price);
    /// The caller has made sure that the coins are there.
    void PurchaseUpgrade(int girlIndex, int price);

    /// An upgrade's dialog or photo flight is over, and the location is not complete.
    /// "onUpgradeCompleted" in templates.
    Event<> OnUpgradeCompleted;
    Event<> OnUpgradeButtonClicked;
    /// With the girl's index and the price.
    Event<int, int> OnUpgradeStarted;

private:
    /// What a purchase's follow-up needs to know, even if the player has moved on meanwhile.
    struct Purchase {
        int locationId = 0;
        int girlIndex = 0;
        int girlId = 0;
        int upgradeIndex = 0;
        bool locationCompleted = false;
        Action grantStar;
    };

    void OnCreated() override;
    Routine Begin();
    void SetUpRoom();
    void ShowUpgradeOffer();
    void Say(const std::string& term, bool playAudio);
    /// Resumes a completion that was cut short before it unlocked the next location.
    Routine LeadOn();
    void Celebrate(int locationId);

    void PlayDialog(const Purchase& purchase);
    void PlayTraining(const Purchase& purchase);
    void SendPhoto(const Purchase& purchase, int messageIndex);
    void Reward(const Purchase& purchase);
    void CheckCompletion(const Purchase& purchase);

    Ref<Button> upgradeButton;
    Ref<Node> roomsHolder;
    Ref<PhrasesProvider> phrasesProvider;
    Ref<RoomCompletedAnimation> roomCompletedAnimation;
    Ref<ui::PhotoFlyAnimation> photoFlyAnimation;
    Ref<TrainingPhoto> trainingPhoto;
    AudioClip chatNotificationClip;
    Ref<ui::PanelAnimation> showUpgradePanelButton;
    /// The first location's room comes with the scene, so that it is there in the first frame.
    Template initialRoom;
    Ref<Node> navigationButtonsView;
    Ref<Button> arrowLeft;
    Ref<Button> arrowRight;
    Ref<PageIndicator> paginationManager;

    /// Empty while a room loads.
    Ref<Room> _room;
    RoutineHandle _loading;
    Sequence _photoFlight;
    ManagerReference<LocationController> _locationController;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<photo_chat::ChatManager> _chatManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
    ManagerReference<AudioManager> _audioManager;
    ManagerReference<secret_room::CoachesBonusManager> _coachesBonusManager;
};

}
