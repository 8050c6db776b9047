// Keeps and saves the offer packs.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "core/shop/pack.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

class PacksManager : public Component, public IManager, public IDataSaveContainer {
public:
    using Packs = std::vector<std::unique_ptr<Pack>>;

    /// Adds the starter pack and the tournament pack where the list lacks them.
    void Initialize(Packs packs);
    /// Null when there is no such pack.
    Pack* GetPack(std::string_view packId) const;

    SavedObject GetInstance() const override { return SavedObject::Of(_packs); }

    /// On every fixed step, for each pack: its id and whether it is available.
    Event<std::string, bool> PackUpdatedEvent;

private:
    void FixedUpdate() override;

    Packs _packs;
};

}
