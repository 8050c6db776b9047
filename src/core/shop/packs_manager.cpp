/*
 * Owns the packs, adds whichever of the two standard ones is absent, and announces the
 * availability of each at every fixed update.
 */
#include "core/shop/packs_manager.h"

#include "core/util/list_extensions.h"

namespace quorral::inline core {

void PacksManager::Initialize(Packs packs) {
    _packs = std::move(packs);
    // Must precede the lookups, which ask each entry for its id.
    std::erase(_packs, nullptr);
    if (!GetPack(StarterPack::Id)) _packs.push_back(std::make_unique<StarterPack>());
    if (!GetPack(WinterTournamentPack::Id)) {
        _packs.push_back(std::make_unique<WinterTournamentPack>());
    }
}

Pack* PacksManager::GetPack(std::string_view packId) const {
    const auto* pack = FindBy(_packs, &Pack::PackId, packId);
    return pack ? pack->get() : nullptr;
}

void PacksManager::FixedUpdate() {
    for (const auto& pack : _packs) PackUpdatedEvent.Raise(pack->PackId(), pack->IsAvailable());
}

}
