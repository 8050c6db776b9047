// A photo pack's row of cards, and its button on the main screen.
#pragma once

#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "secret_room/secret_room_locker.h"
#include "ui/rewards/reward_icons.h"
#include "ui/widgets/texts.h"

namespace quorral::rewards::photo_packs {

// One currency and its amount, created from the card's template by CardView::AddReward for each
// reward shown.
class PhotoPackRewardView : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateView(CurrencyType type, int amount);

private:
    // Searched by currency type to find the sprite to show.
    std::vector<ui::RewardIcon<CurrencyType>> rewards;
    // This and the label are optional, so a template may show just the picture or just the amount.
    Ref<Image> icon;
    Ref<Label> amountLabel;
};

/// Its front is the cover, and its back the photo.
class CardView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Turns the card over.
    Sequence Show(bool immediately);
    void SetButtonInteractable(bool interactable) { unlockButton->SetInteractable(interactable); }
    void SetPadlock(bool locked) { padlock->SetActive(locked); }
    void AddReward(CurrencyType type, int amount);

    // The card does not turn itself on a click; it leaves that to the window, which also has to
    // advance the pack.
    Event<> ButtonClickedEvent;

private:
    // The length of each half, narrowing the front and then widening the back, so a full turn
    // takes 0.6 s.
    static constexpr float TurnDuration = 0.3f;
    static constexpr float BounceScale = 1.2f;
    static constexpr float BounceUpDuration = 0.4f;
    static constexpr float BounceDownDuration = 0.3f;

    void OnCreated() override;

    Ref<Node> front;
    Ref<Node> back;
    Ref<Button> unlockButton;
    Ref<Node> padlock;
    Ref<Node> rewardsHolder;
    Template rewardViewTemplate;
};

/// Arguments: [string pack id]. It closes when its pack ends.
class PhotoPackWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    void UpdateAvailability();
    void UpdateTimer(TimeSpan timeLeft) {
        timerLabel->SetTerm(timerTextKey.key, ui::CountdownText(timeLeft));
    }

private:
    void FixedUpdate() override;
    void TurnCard(CardView& card);

    // The position in this list is the card's index in the pack and is compared with the manager's
    // step, so the order here must follow the configuration.
    std::vector<Ref<CardView>> cards;
    Ref<Label> timerLabel;
    Term timerTextKey;

    ManagerReference<PhotoPackManager> _photoPackManager;
    ManagerReference<secret_room::SecretRoomLocker> _secretRoomLocker;
    // Empty until Open reads it from the arguments, which keeps FixedUpdate idle before then.
    std::string _packId;
};

/// On screen until its pack's end date, also when all the cards are turned.
class PhotoPackButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows or hides the button and refreshes its countdown. Besides running at each fixed step it
    // answers PacksUpdatedEvent, so a pack that a check has just started brings its button up at
    // once.
    void CheckPackAvailability();
    void UpdateTimer(TimeSpan timeLeft);

private:
    void OnCreated() override;
    void FixedUpdate() override { CheckPackAvailability(); }

    // While this is empty the button stays hidden.
    std::string packId;
    std::string windowKey;
    Ref<Button> button;
    // Optional; without it the button works but shows no countdown.
    Ref<Label> timerLabel;
    std::string timerTextTemplate = "Ends in: {0}";

    ManagerReference<PhotoPackManager> _photoPackManager;
    ManagerReference<WindowsManager> _windowsManager;
};

}
