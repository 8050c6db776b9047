/*
 * Keeps one timed bonus and one free activation as dates that are compared with the clock. An
 * activation moves the dates, and each fixed step derives the two flags from them, so a bonus that
 * ran out between sessions is noticed on the first step after loading. Initialize has to run
 * first, and once, because it supplies the durations and appends a manager for each configured
 * coach.
 */
#include "secret_room/coaches/coaches_bonus_manager.h"

#include "core/util/list_extensions.h"

namespace quorral::secret_room {

void CoachesBonusManager::CoachesBonusData::Describe(RecordFields& fields) {
    fields.Add("bonusActive", bonusActive).Add("bonusType", bonusType);
    fields.Add("bonusExpirationDate", bonusExpirationDate);
    fields.Add("freeBonusAvailable", freeBonusAvailable);
    fields.Add("freeBonusRefreshDate", freeBonusRefreshDate);
}

void CoachesBonusManager::Initialize(config::CoachesRoom coachesRoom,
                                     CoachesBonusData coachesBonusData) {
    _coachesRoom = std::move(coachesRoom);
    _data = coachesBonusData;
    for (const auto& coach : _coachesRoom.coaches) {
        _coachManagers.push_back(std::make_unique<CoachManager>(coach));
    }
}

CoachManager* CoachesBonusManager::GetCoach(CoachType coachType) const {
    const auto* coach = FindBy(_coachManagers, &CoachManager::Type, coachType);
    return coach ? coach->get() : nullptr;
}

int CoachesBonusManager::GetCoachIndex(int id) const {
    return IndexOf(_coachManagers, id, &CoachManager::Id);
}

void CoachesBonusManager::ActivateBonus(CoachType type, int amount) {
    ActivateBonus(type, _coachesRoom.bonusDuration * amount);
}

void CoachesBonusManager::ActivateBonus(CoachType type, TimeSpan duration) {
    const auto now = DateTime::Now();
    // Time adds up only for the same coach. With 10 minutes left, 30 more give 40; for another
    // coach the date is first pulled back to now, which gives 30. A date in the past is also moved
    // up, or the gap would be taken off the new bonus.
    if (_data.bonusExpirationDate < now || (_data.bonusActive && type != _data.bonusType)) {
        _data.bonusExpirationDate = now;
    }
    _data.bonusActive = true;
    _data.bonusType = type;
    _data.bonusExpirationDate += duration;
    BonusActivatedEvent.Raise(true);
}

bool CoachesBonusManager::ActivateFreeBonus(CoachType type) {
    if (!_data.freeBonusAvailable) return false;
    // The wait counts from the activation, so it runs alongside the bonus and not after it.
    _data.freeBonusRefreshDate = DateTime::Now() + _coachesRoom.freeBonusRefreshDuration;
    ActivateBonus(type, _coachesRoom.freeBonusDuration);
    return true;
}

void CoachesBonusManager::Reset() {
    _data = {};
    for (const auto& coach : _coachManagers) coach->Reset();
}

void CoachesBonusManager::FixedUpdate() {
    const auto now = DateTime::Now();
    _data.freeBonusAvailable = _data.freeBonusRefreshDate <= now;
    const bool active = _data.bonusExpirationDate > now;
    // Compares the flag of the last step with the new value, so an expiry is reported once. The
    // flag must be written after this.
    if (_data.bonusActive && !active) BonusActivatedEvent.Raise(false);
    _data.bonusActive = active;
}

}
