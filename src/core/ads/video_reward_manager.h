// Records when the fixed-amount videos were last watched, for their cool-down.
#pragma once

#include "core/records/record.h"
#include "core/registry/managers_holder.h"

namespace quorral::inline core {

class AdsManager;
class DataSaver;

class VideoRewardManager : public Manager {
public:
    struct VideoWatchContainer {
        static constexpr auto SavedName = "VideoRewardManager.VideoWatchContainer";

        DateTime watchedDate;
        // Set by each recorded watch; the cool-down check reads only the date.
        bool watched = false;

        void Describe(RecordFields& fields) {
            fields.Add("watchedDate", watchedDate).Add("watched", watched);
        }
    };

    // Energy and money cool down separately because each has its own key, but both need the same
    // thing to be ready: a rewarded ad.
    bool IsEnergyWatchRewardAvailable() const { return IsAvailable(OutOfEnergyKey); }
    bool IsMoneyWatchRewardAvailable() const { return IsAvailable(OutOfMoneyKey); }
    void AdsEnergyRewardReceived() { RecordWatch(OutOfEnergyKey); }
    void AdsCoinsRewardReceived() { RecordWatch(OutOfMoneyKey); }

private:
    // These keys name the stored records, so a changed key no longer finds the earlier watch date
    // and its cool-down is lost.
    static constexpr auto OutOfEnergyKey = "lastOutOfEnergy";
    static constexpr auto OutOfMoneyKey = "lastOutOfMoney";
    // Counted from the recorded watch, and shared by both keys.
    static constexpr TimeSpan Cooldown = TimeSpan::FromHours(4);

    bool IsAvailable(std::string_view key) const;
    void RecordWatch(std::string_view key);

    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<AdsManager> _videoAd;
};

}
