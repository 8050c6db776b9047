// The banner that opens a raid, and turns the raid's outcome into tournament points.
#pragma once

#include <deque>

#include "core/windows/windows_manager.h"
#include "engine/ui/image.h"

namespace quorral::slot_machine {

class SlotMachineTournamentAnimation;

/// Active only while it plays. A raid that is won during another one waits for its turn.
class SlotMachineRaidAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The callback runs when the raid is over and its points have been shown.
    void Show(Action callback);

private:
    void OnCreated() override;
    void ShowBanner();
    void OpenRaidWindow(Callback<bool> onCompleted);
    void OnRaidCompleted(bool prefect);

    Ref<Node> content;
    Ref<Image> background;
    float interval = 0.5f;
    float scaleDuration = 0.5f;
    float scaleValue = 1;
    float unScaleValue = 0;
    float fadeDuration = 0.5f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    Ref<SlotMachineTournamentAnimation> slotMachineTournamentAnimation;

    /// The first belongs to the raid that is being played.
    std::deque<Action> _callbacks;
    ManagerReference<WindowsManager> _windowsManager;
};

}
