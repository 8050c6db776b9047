// The player's progress through the locations, and which of them is current.
#pragma once

#include "core/save/data_saver.h"
#include "engine/base/event.h"
#include "locations/progress/locations_config.h"

namespace quorral::locations {

/// An overload without a location id acts on the current location. Indexes are positions in the
/// saved lists; a location that was never current, or an index outside its list, throws.
/// References into the progress last until another location is unlocked.
class LocationController : public Manager, public IDataSaveContainer {
public:
    static constexpr auto CurrentLocationIdKey = "CurrentLocationId";
    static constexpr int FirstLocationId = 1;

    /// Whether saved progress could have come from play.
    static bool IsSound(const std::vector<Location>& locations);

    LocationController(config::LocationsData locationsData, std::vector<Location> locations);

    int CurrentLocationId() const { return _currentId; }
    const Location& CurrentLocation() const { return LocationAt(_currentId); }
    /// The highest location reached.
    int MaxLocationId() const;
    /// Null when the location was never current.
    const Location* GetLocation(int locationId) const;
    bool LocationUnlocked(int locationId) const { return GetLocation(locationId) != nullptr; }
    bool LocationConfigured(int locationId) const { return FindConfig(locationId) != nullptr; }
    /// The first configured location that holds the girl; throws when none does.
    int GetLocationId(int girlId) const;

    int GetGirlsCount() const { return GetGirlsCount(_currentId); }
    int GetGirlsCount(int locationId) const;
    /// -1 when the location does not hold the girl.
    int GetGirlIndex(int girlId) const { return GetGirlIndex(_currentId, girlId); }
    int GetGirlIndex(int locationId, int girlId) const;
    int GetGirlId(int locationId, int index) const { return GirlAt(locationId, index).id; }
    bool GirlDataExists(int girlId) const { return GirlDataExists(_currentId, girlId); }
    bool GirlDataExists(int locationId, int girlId) const;

    const Step& GetStep(int girlIndex, int stepIndex) const;
    const Step& GetStep(int locationId, int girlIndex, int stepIndex) const;
    int GetStepsCount(int girlIndex) const { return GetStepsCount(_currentId, girlIndex); }
    int GetStepsCount(int locationId, int girlIndex) const;
    int GetStepsCount(int girlIndex, StepType type) const;
    int GetStepsCount(int locationId, int girlIndex, StepType type) const;
    int CountCompletedSteps(StepType stepType, int girlIndex) const;
    int CountCompletedSteps(int locationId, StepType stepType, int girlIndex) const;
    int CountTotalCompletedSteps(int girlIndex) const;
    int CountTotalCompletedSteps(int locationId, int girlIndex) const;
    /// The completed steps of all its girls together.
    int CountLocationCompletedSteps(int locationId) const;

    bool CheckLocationCompletion() const { return CheckLocationCompletion(_currentId); }
    bool CheckLocationCompletion(int id) const;
    /// The complete locations, then the current one if it is not among them.
    std::vector<Location> GetCompletedLocations() const;

    void CompleteStep(int girlIndex, int stepIndex);
    void CompleteStep(int locationId, int girlIndex, int stepIndex);
    /// Makes a configured location current, and ignores any other id.
    void UnlockLocation(int locationId);
    /// The same, and raises LocationSwitchedEvent either way.
    void SwitchLocation(int locationId);

    SavedObject GetInstance() const override { return SavedObject::Of(_locations); }

    Event<> LocationSwitchedEvent;
    /// After every CompleteStep, also of a step that was completed before.
    Event<> UpgradeCompletedEvent;

private:
    const config::LocationData* FindConfig(int locationId) const;
    int PositionOf(int locationId) const;
    const Location& LocationAt(int locationId) const { return _locations[PositionOf(locationId)]; }
    const Girl& GirlAt(int locationId, int girlIndex) const;
    void EnsureCurrentLocation();

    config::LocationsData _locationsData;
    std::vector<Location> _locations;
    int _currentId = FirstLocationId;
    ManagerReference<DataSaver> _dataStorage;
};

}
