// The ways in which a window arrives and leaves. A window's template picks one.
#pragma once

#include "core/windows/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quorral::ui {

/// How something fades in and out. Its fields appear among those of its animator.
struct Fading {
    float fadeDuration = 0.4f;
    float fadeOutValue = 0;
    float fadeInValue = 1;
    Ease fadeOutEase;
    Ease fadeInEase;

    void Describe(Fields& fields);
    Tween In(Behaviour& owner, Ref<Fadeable> target) const;
    Tween Out(Behaviour& owner, Ref<Fadeable> target) const;
};

/// Fades and scales its items one after another.
class AppearingSequenceWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override;
    void Disappear(Action callback) override;

private:
    using Items = std::vector<Ref<CanvasGroup>>;

    void OnCreated() override;
    void Reset(const Items& items) const;
    Sequence Animate(const Items& items, float fadeEnd, float scaleEnd);

    Items appearingItems;
    Items disappearingItems;
    Fading _fading;
    float scaleDuration = 0.4f;
    float scaleValue = 1;
    float unScaleValue = 0;
    float interval = 0.1f;
};

/// A curtain that fades in, switches the content while it covers it, and fades out again.
class FadeInFadeOutWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override;
    void Disappear(Action callback) override;
    void SetContentVisible(bool visible) { content->SetActive(visible); }

private:
    void OnCreated() override;
    Sequence SwitchContent(bool visible);

    Ref<Image> background;
    Ref<Node> content;
    Fading _fading;
};

class FadeWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override;
    void Disappear(Action callback) override;

private:
    void OnCreated() override { content->SetAlpha(_fading.fadeOutValue); }

    Ref<CanvasGroup> content;
    Fading _fading;
};

/// Slides in and out. The window counts as appeared as soon as the slide begins.
class MoveWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override;
    void Disappear(Action callback) override;

private:
    Ref<Node> target;
    float moveDuration = 0.4f;
    Vec2 moveStartPosition;
    Vec2 moveEndPosition;
    Vec2 moveDefaultPosition;
    Ease moveEase = Ease::InOutQuad;
};

/// Brings in a headline and then the button to go on with; leaves at once.
class RoomCompletedWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override;

private:
    void OnCreated() override;

    Ref<Button> nextButton;
    Ref<Node> headline;
    float scaleDuration = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unScaleValue;
    float moveDuration = 0.5f;
    Vec2 startHeadlinePosition;
    Vec2 endHeadlinePosition;
};

/// Scales its own node while a background fades.
class ScaleWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override;
    void Disappear(Action callback) override;

private:
    void OnCreated() override;

    float scaleDuration = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unscaleValue;
    Ease scaleEase;
    Ease unscaleEase;
    Ref<Image> background;
    Fading _fading;
};

/// Is there at once, and on leaving runs the callback while its background covers the screen.
class TrainingWindowAnimation : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(Action callback) override { callback(); }
    void Disappear(Action callback) override;

private:
    void OnCreated() override { background->SetAlpha(_fading.fadeOutValue); }

    Ref<Image> background;
    Fading _fading;
};

}
