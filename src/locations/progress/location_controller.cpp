/*
 * Keeps which locations the player has opened, which steps of their girls are completed and which
 * location is current. The current id and the list travel separately: the id goes to DataSaver at
 * an unlock, while the list is handed out through GetInstance, so the constructor has to reconcile
 * the two. A location enters the list the first time it becomes current, with its girls and steps
 * copied from the configuration. The step queries reach it through PositionOf, which throws for a
 * location that is not in the list.
 */
#include "locations/progress/location_controller.h"

#include <algorithm>

#include "core/util/list_extensions.h"

namespace quorral::locations {
namespace {

// The predicate may be a lambda or a pointer to member such as &Step::completed, since the ranges
// algorithms call it through std::invoke.
template <class Predicate>
int CountSteps(const Girl& girl, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(girl.steps, matches));
}

}

// The first location must be present, so an empty list fails. The upper bound on the ids also
// keeps MaxLocationId() + 1 far from overflow.
bool LocationController::IsSound(const std::vector<Location>& locations) {
    constexpr int HighestId = 1000;
    const auto isSound = [](const Location& location) {
        return location.id >= FirstLocationId && location.id <= HighestId;
    };
    return FindBy(locations, &Location::id, FirstLocationId) &&
           std::ranges::all_of(locations, isSound);
}

LocationController::LocationController(config::LocationsData locationsData,
                                       std::vector<Location> locations)
    : _locationsData(std::move(locationsData)), _locations(std::move(locations)) {
    // The id may run one ahead of the list. With 3 as the highest saved location, a configured 4
    // is kept and gets its progress below, while 9 falls back to 3. With an empty list the highest
    // is 0, so 2 falls back to 1.
    _currentId = _dataStorage->GetData(CurrentLocationIdKey, FirstLocationId);
    // The id outlives a list that could not be read, and may itself be nonsense.
    if (!LocationConfigured(_currentId) || _currentId > MaxLocationId() + 1) {
        // The highest saved location may be gone from the configuration, and UnlockLocation would
        // ignore it; the first location is the last resort.
        UnlockLocation(LocationConfigured(MaxLocationId()) ? MaxLocationId() : FirstLocationId);
    }
    // Gives a kept id its progress if it has none yet. After a fallback that took effect, the
    // location is already in the list and nothing happens.
    EnsureCurrentLocation();
}

// Scans the whole list because new locations are appended as they are opened, not sorted by id. An
// empty list gives 0.
int LocationController::MaxLocationId() const {
    int highest = 0;
    for (const auto& location : _locations) highest = std::max(highest, location.id);
    return highest;
}

const Location* LocationController::GetLocation(int locationId) const {
    return FindBy(_locations, &Location::id, locationId);
}

// Searches the configuration and not the progress, so it also answers for locations that are still
// locked.
int LocationController::GetLocationId(int girlId) const {
    for (const auto& location : _locationsData.locations) {
        if (FindBy(location.girls, &config::GirlData::id, girlId)) return location.id;
    }
    throw std::out_of_range(fmt::format("No location holds girl {}", girlId));
}

int LocationController::GetGirlsCount(int locationId) const {
    return static_cast<int>(LocationAt(locationId).girls.size());
}

int LocationController::GetGirlIndex(int locationId, int girlId) const {
    return IndexOf(LocationAt(locationId).girls, girlId, &Girl::id);
}

bool LocationController::GirlDataExists(int locationId, int girlId) const {
    return GetGirlIndex(locationId, girlId) >= 0;
}

const Step& LocationController::GetStep(int girlIndex, int stepIndex) const {
    return GetStep(_currentId, girlIndex, stepIndex);
}

// Both indexes are checked by at(): a negative one converts to a huge unsigned value and throws
// like one past the end.
const Step& LocationController::GetStep(int locationId, int girlIndex, int stepIndex) const {
    return GirlAt(locationId, girlIndex).steps.at(stepIndex);
}

int LocationController::GetStepsCount(int locationId, int girlIndex) const {
    return static_cast<int>(GirlAt(locationId, girlIndex).steps.size());
}

int LocationController::GetStepsCount(int girlIndex, StepType type) const {
    return GetStepsCount(_currentId, girlIndex, type);
}

int LocationController::GetStepsCount(int locationId, int girlIndex, StepType type) const {
    return CountSteps(GirlAt(locationId, girlIndex),
                      [=](const Step& step) { return step.step == type; });
}

int LocationController::CountCompletedSteps(StepType stepType, int girlIndex) const {
    return CountCompletedSteps(_currentId, stepType, girlIndex);
}

// If a girl's steps are Dialog, Training, Dialog and the first two are completed, this gives 1 for
// either type, and CountTotalCompletedSteps gives 2.
int LocationController::CountCompletedSteps(int locationId, StepType stepType,
                                            int girlIndex) const {
    return CountSteps(GirlAt(locationId, girlIndex),
                      [=](const Step& step) { return step.completed && step.step == stepType; });
}

int LocationController::CountTotalCompletedSteps(int girlIndex) const {
    return CountTotalCompletedSteps(_currentId, girlIndex);
}

int LocationController::CountTotalCompletedSteps(int locationId, int girlIndex) const {
    return CountSteps(GirlAt(locationId, girlIndex), &Step::completed);
}

int LocationController::CountLocationCompletedSteps(int locationId) const {
    int count = 0;
    for (const auto& girl : LocationAt(locationId).girls) {
        count += CountSteps(girl, &Step::completed);
    }
    return count;
}

// all_of holds for an empty range, so a girl without steps counts as complete, and so does a
// location without girls.
bool LocationController::CheckLocationCompletion(int id) const {
    return std::ranges::all_of(LocationAt(id).girls, [](const Girl& girl) {
        return std::ranges::all_of(girl.steps, &Step::completed);
    });
}

// The result holds copies. A complete current location was already added by the loop, so it is
// appended only when incomplete and does not appear twice.
std::vector<Location> LocationController::GetCompletedLocations() const {
    std::vector<Location> completed;
    for (const auto& location : _locations) {
        if (CheckLocationCompletion(location.id)) completed.push_back(location);
    }
    if (!CheckLocationCompletion()) completed.push_back(CurrentLocation());
    return completed;
}

void LocationController::CompleteStep(int girlIndex, int stepIndex) {
    CompleteStep(_currentId, girlIndex, stepIndex);
}

// Does not check that the earlier steps are completed. LocationView passes the count of completed
// steps as the index, which keeps the completed ones at the front.
void LocationController::CompleteStep(int locationId, int girlIndex, int stepIndex) {
    _locations[PositionOf(locationId)].girls.at(girlIndex).steps.at(stepIndex).completed = true;
    UpgradeCompletedEvent.Raise();
}

void LocationController::UnlockLocation(int locationId) {
    if (!LocationConfigured(locationId)) return;
    _currentId = locationId;
    _dataStorage->PutData(CurrentLocationIdKey, locationId);
    EnsureCurrentLocation();
}

// The change comes before the event because listeners read CurrentLocationId to learn where to go.
void LocationController::SwitchLocation(int locationId) {
    UnlockLocation(locationId);
    LocationSwitchedEvent.Raise();
}

const config::LocationData* LocationController::FindConfig(int locationId) const {
    return FindBy(_locationsData.locations, &config::LocationData::id, locationId);
}

int LocationController::PositionOf(int locationId) const {
    const int position = IndexOf(_locations, locationId, &Location::id);
    if (position < 0) throw std::out_of_range(fmt::format("Location {} is locked", locationId));
    return position;
}

const Girl& LocationController::GirlAt(int locationId, int girlIndex) const {
    return LocationAt(locationId).girls.at(girlIndex);
}

void LocationController::EnsureCurrentLocation() {
    const auto* data = FindConfig(_currentId);
    if (!data || LocationUnlocked(_currentId)) return;

    // Both references stay valid while they are used: filling a location grows only its girls, and
    // filling a girl grows only her steps.
    Location& location = _locations.emplace_back(Location{_currentId, {}});
    for (const auto& girlData : data->girls) {
        Girl& girl = location.girls.emplace_back(Girl{girlData.id, {}});
        for (const StepType type : girlData.steps) girl.steps.push_back({type});
    }
}

}
