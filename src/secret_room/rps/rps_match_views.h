// What surrounds the cards of a match: its progress, and what is shown after a loss and a win.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quorral::secret_room::rps {

/// How a content of the match fades. Its fields appear among those of its component.
struct ContentFade {
    float fadeDuration = 0.5f;
    float fadeInValue = 1;
    float fadeOutValue = 0;

    void Describe(Fields& fields);
    /// The content takes no input while it fades.
    Sequence Run(Behaviour& owner, Ref<CanvasGroup> content, bool in) const;
    void HideAtOnce(CanvasGroup& content) const;
};

class StepPoint : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("mark", mark); }
    void SetCompleted(bool completed) { mark->SetActive(completed); }

private:
    void OnCreated() override { SetCompleted(false); }

    Ref<Node> mark;
};

class StepsProgressView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetMaxProgress(int max) { progress->SetMaxValue(static_cast<float>(max)); }
    void SetProgress(int value, bool animated);
    /// A step that has no point is ignored.
    void SetCompletedStep(int index, bool completed);

private:
    std::vector<Ref<StepPoint>> points;
    Ref<Slider> progress;
    float valueChangeDuration = 0.4f;
};

/// After the first loss it offers to continue; after the second it only gloats.
class FailContentView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Sequence Show();
    /// Uses up the game's one continue.
    Sequence Hide();
    /// As it is at the start of a game.
    void Reset();
    void SetPriceLabel(const std::string& text);

    bool AlreadyFailed = false;
    Event<> ContinueButtonClickedEvent;

private:
    void OnCreated() override;

    Ref<CanvasGroup> Content() const { return AlreadyFailed ? totalFailContent : firstFailContent; }
    Ref<Node> Bubble() const { return AlreadyFailed ? totalFailBubble : firstFailBubble; }

    Ref<CanvasGroup> firstFailContent;
    Ref<CanvasGroup> totalFailContent;
    Ref<Node> firstFailBubble;
    Ref<Node> totalFailBubble;
    Ref<Label> firstFailLabel;
    Ref<Label> totalFailLabel;
    std::vector<Term> failsKeys;
    Ref<Button> continueButton;
    Ref<Label> continuePriceLabel;
    std::string continuePriceTextTemplate = "<sprite=0>{0}";
    ContentFade _fade;

    Sequence _animation;
};

class WinContentView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Sequence Show();
    /// As it is at the start of a game.
    void Reset();

private:
    void OnCreated() override { Reset(); }

    Ref<CanvasGroup> winContent;
    Ref<Node> bubble;
    Ref<Label> winLabel;
    std::vector<Term> winKeys;
    Ref<Node> confettiParticles;
    ContentFade _fade;
};

}
