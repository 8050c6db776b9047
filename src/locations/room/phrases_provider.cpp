/*
 * Draws random phrase terms from the configured templates, and runs a timer that raises
 * IdlenessEvent whenever a full idle span has passed without input.
 */
#include "locations/room/phrases_provider.h"

#include "engine/base/random.h"
#include "engine/ui/input.h"

namespace quorral::locations {
namespace {

std::string DrawPhrase(const std::string& keyTemplate, int count) {
    // The upper bound of Range is exclusive, hence the + 1: a count of 3 draws 1, 2 or 3.
    return FormatText(keyTemplate, EffectsRandom().Range(1, count + 1));
}

}

std::string PhrasesProvider::GetOnClickPhrase() const {
    return DrawPhrase(_phrases.onClickKeyTemplate, _phrases.onClickKeysCount);
}

std::string PhrasesProvider::GetTrainingPhrase() const {
    return DrawPhrase(_phrases.trainingKeyTemplate, _phrases.trainingKeysCount);
}

void PhrasesProvider::OnCreated() {
    _phrases = _configManager->GetConfig<config::Phrases>(config::Phrases::Key);
    _idlenessWatcher = StartRoutine(WatchIdleness());
}

void PhrasesProvider::Update() {
    // Held input restarts the wait in every frame, so the span counts from the release.
    if (!IsAnyInputHeld() || !_idlenessWatcher.IsRunning()) return;
    _idlenessWatcher.Stop();
    _idlenessWatcher = StartRoutine(WatchIdleness());
}

Routine PhrasesProvider::WatchIdleness() {
    for (;;) {
        co_await Seconds(_phrases.idlenessTimeSpan.TotalSeconds());
        IdlenessEvent.Raise(DrawPhrase(_phrases.idlenessKeyTemplate, _phrases.idlenessKeysCount));
    }
}

}
