// Turns a bare process into a running game: the save, the privacy gate, the services, the bar.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quorral::app {

/// Sits in the loading scene. When a step fails, the scene stays and says why, and nothing is
/// saved.
class GameInitializer : public Behaviour {
public:
    static constexpr auto PrivacyPolicyKeyAcceptedKey = "PrivacyPolicyAccepted";
    static constexpr auto MainScene = "MainTest";
    /// Seconds of the bar's last stretch, once every service is built, before the main scene loads.
    static constexpr float FinalFillDuration = 0.3f;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Routine ReportingFailure(Routine step);
    void ShowFailure(std::string_view reason);

    Routine LoadSaveAndAskConsent();
    Routine AskConsent();
    void OnPrivacyPolicyAccepted();
    Routine Initialize();
    Tween FillBar(float duration);
    void UpdateLoadingLabel();
    Routine LoadMainScene();

    Ref<Slider> loadingProgress;
    float loadingDuration = 1;
    Ref<Label> loadingLabel;
    std::string loadingTextTemplate = "{0}%";
    /// Hidden until a step fails; its term takes the reason.
    Ref<Label> failureLabel;

    Sequence _loadingAnimationSequence;
};

}
