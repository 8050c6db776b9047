/*
 * Ties each offer pack to its button and queues the windows that greet the player. Buttons are
 * bound first; then StartGreetings checks each source in turn and appends what is due, and the
 * queue is started only after the last check. A pack's window gets the same arguments from its
 * button as from the queue, so it can mark the pack completed either way.
 */
#include "rewards/start_queue/packs_view.h"

#include "core/tutorial/tutorial_manager.h"
#include "core/windows/windows_queue.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::rewards {
namespace {

constexpr int PointsForTournamentResult = 10;

template <class T>
T& Get() {
    return ManagersHolder::GetManager<T>();
}

// True for a finished tournament whose reward is still waiting, from 10 points on; 9 points bring
// no window.
bool HasTournamentResult() {
    const auto& tournament = Get<slot_machine::tournament::TournamentManager>();
    return !tournament.RewardCollected() && !tournament.Active() &&
           tournament.CurrentPlayer().points >= PointsForTournamentResult;
}

}

void PacksView::PackView::Describe(Fields& fields) {
    fields.Add("packId", packId).Add("button", button).Add("windowId", windowId);
}

void PacksView::OnCreated() {
    for (const PackView& view : packViews) BindButton(view);
    StartGreetings();
}

void PacksView::BindButton(const PackView& view) {
    // Hidden until an update reports this pack as available.
    view.button->SetActive(false);
    // The view is captured by value, because the handler outlives the parameter. Every handler
    // hears of every pack and picks out its own id.
    _packsManager->PackUpdatedEvent.Subscribe(this, [view](const std::string& id, bool available) {
        if (id == view.packId) view.button->SetActive(available);
    });
    view.button->ClickedEvent.Subscribe(
        this, [=, this] { _windowsManager->Open(view.windowId, Completion(view.packId)); });
}

void PacksView::StartGreetings() {
    const auto& tutorials = Get<TutorialManager>();
    WindowsQueue queue(*_windowsManager);
    if (tutorials.MainTutorialCompleted() &&
        Get<daily_bonus::DailyBonusManager>().FreeSpinAvailable()) {
        queue.Append("DailyBonusWindow");
    }
    if (HasTournamentResult()) queue.Append("TournamentFinishedWindow");
    // Photo packs, offer packs and the calendar all wait for the slot machine tutorial.
    if (tutorials.IsCompleted(tutorial::SlotMachine)) {
        for (const auto& pack : Get<photo_packs::PhotoPackManager>().GetActivePacks()) {
            queue.Append(pack.instance, {pack.id});
        }
        for (const PackView& view : packViews) {
            // Each packId set in the scene must name a pack that the manager knows, as the result
            // is used unchecked.
            if (!_packsManager->GetPack(view.packId)->IsAvailable()) continue;
            queue.Append(view.windowId, Completion(view.packId));
        }
        if (Get<calendar::CalendarManager>().IsRewardAvailable()) {
            queue.Append("RewardCalendarWindow");
        }
    }
    queue.Start();
}

WindowArgs PacksView::Completion(const std::string& packId) {
    // The id is copied into the action, and the pack is looked up when the action runs, not when
    // the window is queued.
    return {Action{this, [=, this] { _packsManager->GetPack(packId)->SetCompleted(true); }}};
}

}
