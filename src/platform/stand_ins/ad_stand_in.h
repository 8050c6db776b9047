// An ad client without a network behind it. A subclass decides what showing an ad means.
#pragma once

#include "engine/host/ad_client.h"
#include "platform/stand_ins/presence.h"

namespace quorral::platform {

class AdStandIn : public AdClient {
public:
    AdStandIn(Mailbox& mailbox, Presence& presence) : _mailbox(mailbox), _presence(presence) {}

    void Initialize() override;
    void Load(AdKind kind) override;
    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;
    AdEvents& Events(AdKind kind) override { return _slots[static_cast<int>(kind)].events; }

protected:
    virtual bool HasAds() const = 0;
    /// Puts the ad up and has `Finish` called later. Throws when it cannot be shown.
    virtual void Present(AdKind kind) = 0;
    void Finish(AdKind kind, bool watchedToEnd);

    Mailbox& _mailbox;

private:
    struct Slot {
        AdEvents events;
        bool loaded = false;
    };

    void Open(AdKind kind, bool wasReady);

    Presence& _presence;
    Slot _slots[2];
    bool _showing = false;
};

}
