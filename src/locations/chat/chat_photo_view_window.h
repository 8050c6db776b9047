// A chat's photos at full size, one at a time, where a special one is unlocked for coins.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/wallet/wallet.h"
#include "core/windows/window.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "locations/chat/chat_manager.h"
#include "locations/chat/photo_source.h"

namespace quorral::locations::photo_chat {

class PhotoView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Animated, the padlock springs open and then the cover fades.
    void Initialize(Sprite sprite, bool animated, bool locked, Sprite blurred);
    void SetPrice(int price);
    bool AnimationActive() const { return _animationActive; }

    /// Raised by the unlock button.
    Event<> OnClick;

private:
    void OnCreated() override;
    void ShowAtOnce();
    void OnPadlockOpened();

    Ref<Image> image;
    Ref<Image> blurredImage;
    Ref<CanvasGroup> lockContent;
    Ref<SkeletonGraphic> padlock;
    Ref<Label> priceLabel;
    std::string priceTextTemplate = "{0} <sprite=0>";
    Ref<Button> unlockButton;
    float fadeDuration = 0.8f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    AudioClip unlockClip;

    ManagerReference<AudioManager> _audioManager;
    bool _locked = false;
    bool _animationActive = false;
};

/// Arguments: [config::ChatData chat, int photoIndex]; the index counts the received photos.
class ChatPhotoViewWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    /// Null when the chat has no photo.
    const Message* ActiveMessage() const;
    void Browse(int offset);
    void ShowPhoto(bool animated);
    void UpdateCounter();
    void UnlockPhoto();

    Ref<Label> counter;
    /// {0} is the photo's position and {1} the number of photos.
    std::string counterTemplate = "{0}/{1}";
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<PhotoView> photoView;
    PhotoSource _photos;

    ManagerReference<ChatManager> _chatManager;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<AnalyticsManager> _analyticsManager;
    int _activePhoto = 0;
    int _photosCount = 0;
    config::ChatData _chatData;
    std::vector<config::MessageData> _messageDataList;
};

}
