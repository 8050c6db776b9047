// Picks what the girls say when tapped, after a training and when the player is idle.
#pragma once

#include "core/config/config_manager.h"
#include "engine/scene/component.h"
#include "locations/progress/locations_config.h"

namespace quorral::locations {

/// Every phrase is a term.
class PhrasesProvider : public Component {
public:
    std::string GetOnClickPhrase() const;
    std::string GetTrainingPhrase() const;

    /// Again and again for as long as there is no input.
    Event<std::string> IdlenessEvent;

private:
    void OnCreated() override;
    void Update() override;
    Routine WatchIdleness();

    config::Phrases _phrases;
    RoutineHandle _idlenessWatcher;
    ManagerReference<ConfigManager> _configManager;
};

}
