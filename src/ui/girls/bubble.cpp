/*
 * Plays a speech bubble as one sequence of growing, waiting and shrinking. The _visible flag spans
 * all of it, so a new Show is refused until the shrinking has ended or Stop has cut it short.
 */
#include "ui/girls/bubble.h"

namespace quorral::ui {

void Bubble::Describe(Fields& fields) {
    fields.Add("messagesHolder", messagesHolder).Add("label", label);
    fields.Add("showDuration", showDuration).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
    fields.Add("scaleEase", scaleEase).Add("showAfterTutorial", showAfterTutorial);
    fields.Add("tutorialId", tutorialId).Add("audioRandomPlayer", audioRandomPlayer);
    fields.Optional("whileShown", whileShown);
    fields.Operation("Stop", [this] { Stop(); });
}

Sequence Bubble::Show(const std::string& term, bool playSound) {
    LogInfo("[Show]");
    if (showAfterTutorial && !_tutorialManager->IsCompleted(tutorialId)) {
        LogInfo("[Show] Tutorial not completed");
        return {};
    }
    if (_visible) {
        LogInfo("[Show] Bubble still visible");
        return {};
    }
    // Comes after both refusals, so a refused bubble makes no sound.
    if (playSound) audioRandomPlayer->PlayAudio();
    SetVisible(true);
    label->SetTerm(term);
    // Lays the balloon out for the new text before it starts to grow.
    messagesHolder->RebuildLayout();
    LogInfo("[Show] showDuration = {}", showDuration);
    // With the default values this takes 0.3 + 4 + 0.3 = 4.6 in all.
    _sequence = NewSequence()
                    .Append(Scale(messagesHolder, scaleValue, scaleDuration).SetEase(scaleEase))
                    .Wait(showDuration)
                    .Append(Hide());
    return _sequence;
}

Sequence Bubble::Hide() {
    LogInfo("[Hide]");
    return NewSequence().Append(Scale(messagesHolder, unScaleValue, scaleDuration)).Call([this] {
        SetVisible(false);
    });
}

void Bubble::Stop() {
    // Cleared first, so that callbacks run by Complete already find the bubble hidden.
    SetVisible(false);
    _sequence.Complete();
}

void Bubble::SetVisible(bool visible) {
    _visible = visible;
    if (whileShown) whileShown->SetActive(visible);
}

}
