/*
 * Builds the tutorials with their steps, takes their completion from the stored settings and
 * listens to their events. Triggered and finished steps are only reported to analytics, so a new
 * run begins a tutorial at its first step again. A completion is reported, stored in the settings,
 * copied to the DataSaver if there is one, and then announced to the manager's own subscribers.
 */
#include "core/tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/save/data_saver.h"
#include "engine/base/log.h"
#include "engine/host/stored_settings.h"

namespace quorral::inline core {
namespace {

using Steps = std::vector<tutorial::Step>;

// Read once by the constructor, with 1 as the fallback, and sent as "step_id" when a tutorial is
// completed.
constexpr auto TutorialGlobalIdKey = "TutorialGlobalId";

bool IsStoredAsCompleted(std::string_view id) {
    return GetStoredSettings().GetInt(TutorialManager::CompletionKey(id)) != 0;
}

// The order of the list is the order of play. The ids also go to analytics, and two steps may
// share one hint, as "click_train" and "training" do.
Steps StartSteps() {
    return {{"swipe_left", "Tutorial/Swipe_Left"},
            {"switch_to_upgrade_mode", "Tutorial/Switch_To_Upgrade_Mode"},
            {"click_train", "Tutorial/Training"},
            {"training", "Tutorial/Training"},
            {"photo_chat_button", "Tutorial/Photo_Chat_Button"},
            {"open_photo_view", "Tutorial/Open_Photo_View"},
            {"photo_description", "Tutorial/Photo_Description"},
            {"back_to_location", "Tutorial/Upgrade_Dialog"},
            {"upgrade_dialog", "Tutorial/Upgrade_Dialog"},
            {"click_flirt", "Tutorial/Flirt_Buttom_Tutorial"},
            {"slot_machine_button", "Tutorial/Slot_Machine_Button"}};
}

// Steps given by id alone have an empty text key, which GetTextKey returns without throwing.
Steps SlotMachineSteps() {
    return {{"first_spin", "Tutorial/First_Spin"},
            {"two_piggy_bank_attack"},
            {"piggy_bank"},
            {"coins"},
            {"attack", "Tutorial/Attack"},
            {"after_attack"},
            {"piggy_bank_attack_jackpot"},
            {"jackpot"},
            {"coins_attack"},
            {"energy"}};
}

Steps CoachesRoomSteps() {
    return {{"start", "Tutorial/CoachGirls_1"},     {"bonus", "Tutorial/CoachGirls_2"},
            {"upgrade", "Tutorial/CoachGirls_3"},   {"photo", "Tutorial/CoachGirls_4"},
            {"mini_game", "Tutorial/CoachGirls_5"}, {"good_luck", "Tutorial/CoachGirls_6"}};
}

Steps DatesSteps() {
    return {{"welcome", "Dates/Tutorial/Dates/Welcome"},
            {"currency_overview", "Dates/Tutorial/Dates/Currency_Overview"},
            {"start_shuffle", "Dates/Tutorial/Dates/Start_Shuffle"},
            {"on_shuffled"},
            {"select_cup", "Dates/Tutorial/Dates/Select_Cup"}};
}

}

// The main flag is fixed here for the whole run; completing the tutorials later does not change
// it. It needs both settings: with the start tutorial stored as completed and the slot machine
// not, both containers begin uncompleted.
TutorialManager::TutorialManager()
    : _mainTutorialCompleted(IsStoredAsCompleted(tutorial::Start) &&
                             IsStoredAsCompleted(tutorial::SlotMachine)),
      _tutorialGlobalId(GetStoredSettings().GetInt(TutorialGlobalIdKey, 1)) {
    using namespace tutorial;
    // Until the main tutorial is done the game starts over, and so do the tutorials within it.
    const bool main = _mainTutorialCompleted;
    const auto own = IsStoredAsCompleted;

    InitializeTutorialContainer(Start, main, StartSteps());
    InitializeTutorialContainer(SlotMachine, main, SlotMachineSteps());
    InitializeTutorialContainer(Calendar, own(Calendar),
                                {{"open_calendar"}, {"collect_first_reward"}});
    InitializeTutorialContainer(Bets, own(Bets), {{"bets_info"}});
    // A raid stored as completed still begins uncompleted while the main tutorial is unfinished.
    InitializeTutorialContainer(Raid, main && own(Raid), {{"make_attempt"}});
    InitializeTutorialContainer(CoachesRoom, own(CoachesRoom), CoachesRoomSteps());
    InitializeTutorialContainer(DailyBonus, own(DailyBonus), {{"spin_wheel"}, {"take_reward"}});
    // Follows the main tutorial alone; its own setting is written on completion but not consulted
    // here.
    InitializeTutorialContainer(Dialog, main, {{"select_variant"}});
    InitializeTutorialContainer(Dates, own(Dates), DatesSteps());
}

std::string TutorialManager::CompletionKey(std::string_view id) {
    return fmt::format("{}_completed", id);
}

// Reads the settings and not the containers, so it needs no manager instance and also lists a
// tutorial that this run has started over.
std::vector<std::string> TutorialManager::StoredCompletions() {
    std::vector<std::string> ids;
    for (const char* id : tutorial::AllIds) {
        if (IsStoredAsCompleted(id)) ids.emplace_back(id);
    }
    return ids;
}

// Walks the known ids rather than the given ones, so a repeated id counts once: the calendar id
// given twice, beside an unknown one, yields 1 if it was not stored. Existing containers are left
// as they are, because they take their completion from the settings only when the manager is
// constructed.
int TutorialManager::RestoreCompletions(const std::vector<std::string>& ids) {
    int restored = 0;
    for (const char* id : tutorial::AllIds) {
        if (IsStoredAsCompleted(id) || std::ranges::find(ids, id) == ids.end()) continue;
        GetStoredSettings().SetInt(CompletionKey(id), 1);
        ++restored;
    }
    GetStoredSettings().Save();
    return restored;
}

TutorialContainer* TutorialManager::GetTutorial(std::string_view id) const {
    for (const auto& container : _tutorialContainers) {
        if (container->Id() == id) return container.get();
    }
    return nullptr;
}

// Answers from the container's flag, which can differ from the setting while the main tutorial is
// being replayed.
bool TutorialManager::IsCompleted(std::string_view id) const {
    const TutorialContainer* container = GetTutorial(id);
    return container && container->Completed();
}

void TutorialManager::InitializeTutorialContainer(const std::string& id, bool completed,
                                                  Steps steps) {
    // The container lives on the heap, so this reference and the pointers from GetTutorial stay
    // valid when the vector grows.
    auto& container = *_tutorialContainers.emplace_back(
        std::make_unique<TutorialContainer>(id, std::move(steps), completed));
    // The handlers outlast this call, so they capture a copy of the id.
    container.TutorialCompletedEvent.Subscribe(this, [=, this] { OnTutorialCompleted(id); });
    container.StepTriggeredEvent.Subscribe(
        this, [=, this](const std::string& stepId) { OnStepTriggered(id, stepId); });
    container.StepCompletedEvent.Subscribe(
        this, [=, this](const std::string& stepId) { OnStepCompleted(id, stepId); });
}

void TutorialManager::OnStepTriggered(const std::string& tutorialId, const std::string& stepId) {
    using enum AnalyticsType;
    _analyticsManager->SendCustomEvent("tutorial_" + tutorialId + "_step_started", {{"id", stepId}},
                                       {AppsFlyer, Firebase, DevToDev});
}

void TutorialManager::OnStepCompleted(const std::string& tutorialId, const std::string& stepId) {
    _analyticsManager->SendCustomEvent("tutorial_" + tutorialId + "_step_ended", {{"id", stepId}});
}

void TutorialManager::OnTutorialCompleted(const std::string& id) {
    // The completion must be stored whatever becomes of the events.
    RunLogged("TutorialManager.OnTutorialCompleted", [&] {
        _analyticsManager->SendCustomEvent("tutorial_" + id + "_finished");
        _analyticsManager->SendCustomEvent("tutorial", {{"step_id", _tutorialGlobalId}});
    });
    // Must come before StoredCompletions below, which reads the settings back and would otherwise
    // leave this id out of the copy.
    GetStoredSettings().SetInt(CompletionKey(id), 1);
    GetStoredSettings().Save();
    if (auto* saver = ManagersHolder::FindManager<DataSaver>()) {
        saver->PutData(SavedCompletionsKey, StoredCompletions());
    }
    // Raised last, so that subscribers find the completion in the settings already.
    TutorialCompletedEvent.Raise(id);
}

}
