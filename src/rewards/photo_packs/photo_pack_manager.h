// Starts the weekly photo packs, pays their cards and ends them.
#pragma once

#include "engine/scene/component.h"
#include "rewards/photo_packs/photo_packs_config.h"

namespace quorral::inline core {
class NetworkTimeProvider;
}

namespace quorral::rewards::photo_packs {

struct PackProgress {
    static constexpr auto SavedName = "PackProgress";
    /// The index of a pack that has expired. Its entry keeps, as its end date, the end of the week
    /// window that the pack ran in, and stays until the pack starts in a later window, so that it
    /// does not start again from its first card within that one.
    static constexpr int Expired = -1;

    std::string id;
    /// A completed pack keeps its entry, and so never starts again.
    bool completed = false;
    /// The cards turned.
    int index = 0;
    DateTime endDate;

    bool IsExpired() const { return !completed && index < 0; }

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("completed", completed).Add("index", index);
        fields.Add("endDate", endDate);
    }
};

/// Packs need an honest date: without one none starts, and the running ones are dropped.
class PhotoPackManager : public Component, public IManager, public IDataSaveContainer {
public:
    void Initialize(config::PhotoPacks photoPacks, std::vector<PackProgress> packsProgress);

    /// Starts the packs whose days have come.
    void CheckPacksVisibility();

    /// These two answer null for an unknown id, and the second also for a pack that has expired.
    /// The progress lasts until the next fixed step.
    const config::PhotoPack* GetPack(std::string_view packId) const;
    const PackProgress* GetPackProgress(std::string_view packId) const;
    /// Those that have started and are not completed.
    std::vector<config::PhotoPack> GetActivePacks() const;
    /// The minimum for a pack that has not started.
    TimeSpan GetTimeLeft(std::string_view packId) const;
    bool IsPackActive(std::string_view packId) const { return GetTimeLeft(packId) > TimeSpan(); }
    bool IsPackCompleted(std::string_view packId) const;
    /// The index of the card to turn next; -1 for a pack that has not started.
    int GetStep(std::string_view packId) const;

    /// Turns and pays the next card of a running pack.
    void CompleteStep(std::string_view packId);
    void ApplyReward(std::string_view packId, int index);

    SavedObject GetInstance() const override { return SavedObject::Of(_packsProgress); }

    /// With the pack's id, before its entry is removed.
    Event<std::string> PackExpiredEvent;
    Event<std::string> PackCompletedEvent;
    /// After every check that had an honest date.
    Event<> PacksUpdatedEvent;

private:
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    /// Its entry, expired or not.
    PackProgress* FindEntry(std::string_view packId);
    void Remove(const PackProgress& progress);
    /// Drops the running packs that have ended, or that the date no longer allows.
    void ExpireDue();
    void Expire(PackProgress& progress);

    config::PhotoPacks _photoPacks;
    std::vector<PackProgress> _packsProgress;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
};

}
