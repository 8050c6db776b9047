// The desktop's ad client: it shows the game's own advertisement, with a countdown.
#pragma once

#include "engine/host/device.h"
#include "engine/locale/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/stand_ins/ad_stand_in.h"
#include "platform/stand_ins/overlay.h"

namespace quorral::platform {

/// It can be closed at any time, but only counts as watched once the countdown is over.
class HouseAd : public Overlay {
public:
    void Describe(Fields& fields) override;
    void Play(AdKind kind);
    bool WasWatched() const { return _watched; }

    Event<> ClickedEvent;

private:
    struct Programme {
        float seconds = 5;
        /// With the seconds that are left.
        Term countdown;
        Term finished;

        void Describe(Fields& fields);
    };

    Routine CountDown(Programme programme);
    void Update() override;

    Programme interstitial;
    Programme rewarded;
    Ref<Label> status;
    Ref<Image> progress;
    Ref<Node> rays;
    /// Degrees a second.
    float raysSpeed = -12;

    bool _watched = false;
};

/// Like a real client it has nothing to show without a network.
class HouseAds : public AdStandIn, public Object {
public:
    HouseAds(const Device& device, Mailbox& mailbox, Presence& presence)
        : AdStandIn(mailbox, presence), _device(device) {}

private:
    bool HasAds() const override { return _device.IsInternetReachable(); }
    void Present(AdKind kind) override;

    const Device& _device;
};

}
