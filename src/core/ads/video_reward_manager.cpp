/*
 * Computes a reward video's availability from its stored watch date, which each recorded watch
 * overwrites.
 */
#include "core/ads/video_reward_manager.h"

#include "core/ads/ads_manager.h"
#include "core/save/data_saver.h"

namespace quorral::inline core {

bool VideoRewardManager::IsAvailable(std::string_view key) const {
    const DateTime watchedDate = _dataSaver->GetData<VideoWatchContainer>(key).watchedDate;
    // A watch at 10:00 blocks until exactly 14:00, even with an ad ready.
    return _videoAd->IsAdReady(AdType::Rewarded) && DateTime::Now() - watchedDate >= Cooldown;
}

void VideoRewardManager::RecordWatch(std::string_view key) {
    _dataSaver->PutData(key, VideoWatchContainer{.watchedDate = DateTime::Now(), .watched = true});
}

}
