// A girl's speech bubble: it grows, stays for a while and shrinks away.
#pragma once

#include "core/audio/sound_components.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/ui/label.h"

namespace quorral::ui {

class Bubble : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Empty when refused: before its tutorial is completed, and while a bubble is showing.
    Sequence Show(const std::string& term, bool playSound);
    Sequence Hide();
    /// Ends the bubble at once, running what was appended to its sequence.
    void Stop();

private:
    void OnBuilt() override { messagesHolder->SetScale(unScaleValue); }

    Ref<Node> messagesHolder;
    Ref<Label> label;
    float showDuration = 4;
    float scaleDuration = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unScaleValue;
    Ease scaleEase;
    bool showAfterTutorial = true;
    std::string tutorialId = tutorial::Start;
    Ref<AudioRandomPlayer> audioRandomPlayer;
    /// Active for as long as the balloon shows.
    Ref<Node> whileShown;

    ManagerReference<TutorialManager> _tutorialManager;
    void SetVisible(bool visible);

    bool _visible = false;
    Sequence _sequence;
};

}
