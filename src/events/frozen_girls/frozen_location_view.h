// The screen on which hairdryers warm the frozen girls and earn their photos.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/scroll_snap.h"
#include "events/frozen_girls/frozen_girl_view.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "events/frozen_girls/frozen_girls_manager.h"
#include "locations/chat/chat_manager.h"
#include "ui/input/buttons.h"
#include "ui/menus/badges.h"
#include "ui/rewards/flight.h"
#include "ui/widgets/currency_view.h"

namespace quorral::events::frozen_girls {

class CurrencyView : public ui::WalletView<FrozenGirlsEventWallet, FrozenGirlsEventCurrencyType> {};

class FrozenLocationView : public Behaviour {
public:
    static constexpr auto PhotosPath = "Atlases/FrozenGirls/";

    void Describe(Fields& fields) override;

    /// A checkpoint's photo begins its flight.
    Event<> PhotoWonEvent;

private:
    void OnCreated() override;
    void ShowGirl(FrozenGirlView& view);
    void Warm();
    void OnGirlUpdated(int id, int points);
    void FlyPhoto(int messageId);
    /// Keeps the message's photo where the chat looks for it, and answers it.
    Sprite StorePhoto(int messageId) const;
    void DeliverPhoto(int messageId);
    void UpdateAlbumBadge();
    void OpenAlbum();
    int ChatId() const { return _frozenGirlsManager->GetChatId(); }

    /// One for each page.
    std::vector<Ref<FrozenGirlView>> girls;
    Ref<HorizontalScrollSnap> scrollSnap;
    Ref<ui::RepeatButton> warmButton;
    Ref<ui::PhotoFlyAnimation> photoFlyAnimation;
    Ref<Image> flyingPhoto;
    Ref<Button> albumButton;
    Ref<ui::NotificationIndicator> albumNotificationIndicator;

    /// Hands the photo that is in flight to the chat.
    Action _deliverPhoto;
    ManagerReference<FrozenGirlsEventWallet> _wallet;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<FrozenGirlsManager> _frozenGirlsManager;
    ManagerReference<locations::photo_chat::ChatManager> _chatManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
