#include "rewards/photo_packs/photo_pack_manager.h"

#include "core/network/network_time_provider.h"
#include "core/util/date_time_extensions.h"
#include "core/util/list_extensions.h"
#include "core/wallet/income.h"

namespace quorral::rewards::photo_packs {
namespace {

bool CanStart(const config::PhotoPack& pack, DateTime now) {
    const DateTime opens = StartOfWeek(now, pack.startDay);
    const DateTime closes = GetNextDate(opens, opens.AddDays(pack.duration).GetDayOfWeek());
    return pack.enabled && opens < now && now < closes;
}

}

void PhotoPackManager::Initialize(config::PhotoPacks photoPacks,
                                  std::vector<PackProgress> packsProgress) {
    _photoPacks = std::move(photoPacks);
    _packsProgress = std::move(packsProgress);
    std::erase_if(_packsProgress, [this](const auto& progress) { return !GetPack(progress.id); });
    CheckPacksVisibility();
    _networkTimeProvider->DateUpdatedEvent.Subscribe(this, &PhotoPackManager::CheckPacksVisibility);
}

void PhotoPackManager::CheckPacksVisibility() {
    if (!_networkTimeProvider->IsDateHonest()) return;
    const auto now = DateTime::Now();
    for (const auto& pack : _photoPacks.packs) {
        if (GetPackProgress(pack.id) || !CanStart(pack, now)) continue;
        _packsProgress.push_back({.id = pack.id, .endDate = now.Date().AddDays(pack.duration)});
    }
    PacksUpdatedEvent.Raise();
}

const config::PhotoPack* PhotoPackManager::GetPack(std::string_view packId) const {
    return FindBy(_photoPacks.packs, &config::PhotoPack::id, packId);
}

const PackProgress* PhotoPackManager::GetPackProgress(std::string_view packId) const {
    return FindBy(_packsProgress, &PackProgress::id, packId);
}

std::vector<config::PhotoPack> PhotoPackManager::GetActivePacks() const {
    auto packs = _photoPacks.packs;
    std::erase_if(packs, [this](const auto& pack) {
        return !GetPackProgress(pack.id) || IsPackCompleted(pack.id);
    });
    return packs;
}

TimeSpan PhotoPackManager::GetTimeLeft(std::string_view packId) const {
    const auto* progress = GetPackProgress(packId);
    return progress ? progress->endDate - DateTime::Now() : TimeSpan::MinValue();
}

bool PhotoPackManager::IsPackCompleted(std::string_view packId) const {
    const auto* progress = GetPackProgress(packId);
    return progress && progress->completed;
}

int PhotoPackManager::GetStep(std::string_view packId) const {
    const auto* progress = GetPackProgress(packId);
    return progress ? progress->index : -1;
}

void PhotoPackManager::CompleteStep(std::string_view packId) {
    auto* progress = FindBy(_packsProgress, &PackProgress::id, packId);
    if (!progress || progress->completed) return;

    ApplyReward(packId, progress->index);
    if (++progress->index < std::ssize(GetPack(packId)->cards)) return;
    progress->completed = true;
    PackCompletedEvent.Raise(progress->id);
}

void PhotoPackManager::ApplyReward(std::string_view packId, int index) {
    const auto* pack = GetPack(packId);
    if (!pack || index < 0 || index >= std::ssize(pack->cards)) return;
    for (const auto& reward : pack->cards[index].rewards) {
        CreditIncome(reward.rewardType, reward.amount, "photo_pack");
    }
}

void PhotoPackManager::FixedUpdate() {
    std::vector<std::string> expired;
    for (const auto& progress : _packsProgress) {
        if (progress.completed) continue;
        if (!_networkTimeProvider->IsDateHonest() || progress.endDate <= DateTime::Now()) {
            expired.push_back(progress.id);
        }
    }
    for (const auto& id : expired) {
        PackExpiredEvent.Raise(id);
        std::erase_if(_packsProgress, [&](const auto& progress) { return progress.id == id; });
    }
}

void PhotoPackManager::OnApplicationFocus(bool focused) {
    if (focused) CheckPacksVisibility();
}

void PhotoPackManager::OnApplicationPause(bool paused) {
    if (!paused) CheckPacksVisibility();
}

}
