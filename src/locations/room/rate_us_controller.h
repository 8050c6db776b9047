// Asks for a rating once, at the end of an upgrade, when the player has bought enough of them.
#pragma once

#include "core/save/data_saver.h"
#include "locations/room/location_view.h"

namespace quorral::locations {

/// Needs a node of its own, which it destroys when the player was asked in an earlier run.
class RateUsController : public Component {
public:
    static constexpr int RequiredCount = 5;
    static constexpr auto RateUsCounterKey = "RateUsCounter";
    static constexpr auto RateUsWindowShownKey = "RateUsWindowShown";

    void Describe(Fields& fields) override { fields.Add("locationView", locationView); }

private:
    void OnCreated() override;
    void UpdateProgress();
    void TryShowWindow();

    Ref<LocationView> locationView;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<DataSaver> _dataStorage;
    ManagerReference<LocationController> _locationController;
    int _counter = 0;
    bool _isShown = false;
};

}
