#include "platform/stand_ins/ad_stand_in.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace quorral::platform {

void AdStandIn::Initialize() {
    for (Slot& slot : _slots) slot.loaded = false;
    _showing = false;
}

void AdStandIn::Load(AdKind kind) {
    _mailbox.Post([=, this] {
        if (!HasAds()) return Events(kind).LoadFailed.Raise("No fill");
        _slots[static_cast<int>(kind)].loaded = true;
        Events(kind).Loaded.Raise();
    });
}

bool AdStandIn::IsReady(AdKind kind) const {
    return _slots[static_cast<int>(kind)].loaded && HasAds();
}

void AdStandIn::Show(AdKind kind) {
    _mailbox.Post([this, kind, wasReady = IsReady(kind)] { Open(kind, wasReady); });
    _slots[static_cast<int>(kind)].loaded = false;
}

void AdStandIn::Open(AdKind kind, bool wasReady) {
    try {
        if (!wasReady) throw std::runtime_error("No ad is loaded");
        if (_showing) throw std::runtime_error("Another ad is showing");
        Present(kind);
    } catch (const std::exception& error) {
        return Events(kind).FailedToShow.Raise(error.what());
    }
    _showing = true;
    Events(kind).Opening.Raise(fmt::format("network=house, format={}", EnumName(kind)));
    _presence.Cover();
}

void AdStandIn::Finish(AdKind kind, bool watchedToEnd) {
    _mailbox.Post([=, this] {
        _showing = false;
        _presence.Uncover();
        if (watchedToEnd && kind == AdKind::Rewarded) Events(kind).Completed.Raise();
        Events(kind).Closed.Raise();
    });
}

}
