#include "rewards/photo_packs/photo_pack_manager.h"

#include <algorithm>

#include "core/network/network_time_provider.h"
#include "core/util/date_time_extensions.h"
#include "core/util/list_extensions.h"
#include "core/wallet/income.h"

namespace quorral::rewards::photo_packs {
namespace {

struct WeekWindow {
    DateTime opens;
    DateTime closes;
};

/// Weeks can be reckoned around it: a date read from a save may lie anywhere in the calendar.
DateTime WithinWeeks(DateTime date) {
    constexpr TimeSpan Margin = TimeSpan::FromDays(21);
    return std::clamp(date, DateTime::MinValue().AddClamped(Margin),
                      DateTime::MaxValue().AddClamped(-Margin));
}

/// The pack's window in the week of that date, which may lie ahead or be over. None lasts more than
/// a week.
WeekWindow WindowOf(const config::PhotoPack& pack, DateTime date) {
    const DateTime opens = StartOfWeek(WithinWeeks(date), pack.startDay);
    return {opens, GetNextDate(opens, opens.AddDays(pack.duration).GetDayOfWeek())};
}

bool CanStart(const config::PhotoPack& pack, DateTime now) {
    const auto [opens, closes] = WindowOf(pack, now);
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
    // A pack that ran out while the game was closed makes way for this week's at once.
    ExpireDue();
    // Once the dates agree, a pack starts by the device's time of day.
    const auto now = NetworkTimeProvider::DeviceNow();
    for (const auto& pack : _photoPacks.packs) {
        if (GetPackProgress(pack.id) || !CanStart(pack, now)) continue;
        if (const auto* expired = FindEntry(pack.id)) {
            if (expired->endDate == WindowOf(pack, now).closes) continue;
            Remove(*expired);
        }
        _packsProgress.push_back(
            {.id = pack.id, .endDate = now.Date().AddClamped(TimeSpan::FromDays(pack.duration))});
    }
    PacksUpdatedEvent.Raise();
}

const config::PhotoPack* PhotoPackManager::GetPack(std::string_view packId) const {
    return FindBy(_photoPacks.packs, &config::PhotoPack::id, packId);
}

const PackProgress* PhotoPackManager::GetPackProgress(std::string_view packId) const {
    const auto* progress = FindBy(_packsProgress, &PackProgress::id, packId);
    return progress && !progress->IsExpired() ? progress : nullptr;
}

PackProgress* PhotoPackManager::FindEntry(std::string_view packId) {
    return FindBy(_packsProgress, &PackProgress::id, packId);
}

void PhotoPackManager::Remove(const PackProgress& progress) {
    _packsProgress.erase(_packsProgress.begin() + (&progress - _packsProgress.data()));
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
    return progress ? progress->endDate - _networkTimeProvider->Now() : TimeSpan::MinValue();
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
    auto* progress = FindEntry(packId);
    if (!progress || progress->completed || progress->IsExpired()) return;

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
    ExpireDue();
}

void PhotoPackManager::ExpireDue() {
    const DateTime now = _networkTimeProvider->Now();
    // A date that the server is being asked about costs no pack until it has answered.
    const bool dishonest =
        !_networkTimeProvider->IsDateHonest() && !_networkTimeProvider->IsDateInDoubt();
    std::vector<std::string> expired;
    for (const auto& progress : _packsProgress) {
        if (progress.completed || progress.IsExpired()) continue;
        if (dishonest || progress.endDate <= now) expired.push_back(progress.id);
    }
    for (const auto& id : expired) {
        PackExpiredEvent.Raise(id);
        if (auto* progress = FindEntry(id)) Expire(*progress);
    }
}

void PhotoPackManager::Expire(PackProgress& progress) {
    const auto* pack = GetPack(progress.id);
    if (!pack) return Remove(progress);
    // The end date counts the pack's days from the day it started, set on an honest date, and that
    // day names the window it ran in. The expired entry keeps the window's end until the pack
    // starts in another window, which only an honest date reaches: read off the device's clock,
    // which the player moves, the window could be let go or moved.
    const DateTime started = progress.endDate.AddClamped(-TimeSpan::FromDays(pack->duration));
    progress.index = PackProgress::Expired;
    progress.endDate = WindowOf(*pack, started).closes;
}

void PhotoPackManager::OnApplicationFocus(bool focused) {
    if (focused) CheckPacksVisibility();
}

void PhotoPackManager::OnApplicationPause(bool paused) {
    if (!paused) CheckPacksVisibility();
}

}
