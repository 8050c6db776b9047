// The game's tutorials by id. Only their completion survives a restart, in the stored settings.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/tutorial/tutorial_container.h"

namespace quorral::inline core {

class AnalyticsManager;

namespace tutorial {

inline constexpr auto Start = "start_tutorial";
inline constexpr auto SlotMachine = "slot_machine_tutorial";
inline constexpr auto Calendar = "calendar_tutorial";
inline constexpr auto Bets = "bets_tutorial";
inline constexpr auto Raid = "raid_tutorial";
inline constexpr auto CoachesRoom = "coaches_room_tutorial";
inline constexpr auto DailyBonus = "daily_bonus_tutorial";
inline constexpr auto Dialog = "dialog_tutorial";
inline constexpr auto Dates = "dates_tutorial";

inline constexpr const char* AllIds[] = {Start,       SlotMachine, Calendar, Bets, Raid,
                                         CoachesRoom, DailyBonus,  Dialog,   Dates};

}

class TutorialManager : public Manager {
public:
    TutorialManager();

    /// The stored setting that is non-zero once that tutorial is completed.
    static std::string CompletionKey(std::string_view id);
    /// The `DataSaver` key of a copy of the completions, which outlasts damaged stored settings.
    static constexpr auto SavedCompletionsKey = "CompletedTutorials";
    /// The ids of the tutorials that the stored settings hold as completed.
    static std::vector<std::string> StoredCompletions();
    /// Stores those tutorials as completed, and answers how many were not stored so already. Ids
    /// that are not registered are passed over.
    static int RestoreCompletions(const std::vector<std::string>& ids);

    /// Null for an id that is not registered.
    TutorialContainer* GetTutorial(std::string_view id) const;
    /// False for an id that is not registered.
    bool IsCompleted(std::string_view id) const;
    /// Whether the start and slot-machine tutorials were both completed when this run began.
    bool MainTutorialCompleted() const { return _mainTutorialCompleted; }

    /// With the tutorial's id, after its completion was stored.
    Event<std::string> TutorialCompletedEvent;

private:
    void InitializeTutorialContainer(const std::string& id, bool completed,
                                     std::vector<tutorial::Step> steps);
    void OnStepTriggered(const std::string& tutorialId, const std::string& stepId);
    void OnStepCompleted(const std::string& tutorialId, const std::string& stepId);
    void OnTutorialCompleted(const std::string& id);

    std::vector<std::unique_ptr<TutorialContainer>> _tutorialContainers;
    ManagerReference<AnalyticsManager> _analyticsManager;
    bool _mainTutorialCompleted;
    int _tutorialGlobalId;
};

}
