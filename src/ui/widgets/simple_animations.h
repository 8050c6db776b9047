// Small components that set their node moving when they are created and need no looking after.
#pragma once

#include "engine/ui/image.h"

namespace quorral::ui {

/// Swells and shrinks.
class LoopScaleAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void StartAnimation();
    void StopAnimation() { _sequence.Kill(); }

private:
    void OnCreated() override;

    Vec2 startScale{1, 1};
    Vec2 endScale{1.08f, 1.08f};
    float scaleDuration = 0.6f;
    Ease scaleEase = Ease::InOutSine;
    int loopsCount = Endless;
    bool playOnAwake = true;

    Tween _sequence;
};

/// Pans and zooms over a picture from slide to slide, once.
class Comics : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    struct Slide {
        /// The hold after the slide is reached.
        float duration = 0;
        float changeDuration = 0;
        Vec2 position;
        float zoom = 1;

        void Describe(Fields& fields);
    };

    void OnCreated() override;

    std::vector<Slide> slides;
    Ref<Node> content;
};

/// A quick move up or down, then a slow one.
class JumpingAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    float fastJumpDuration = 0;
    float fastJumpPosition = 0;
    float slowJumpDuration = 0;
    float slowJumpPosition = 0;
};

class UIMoveAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { Move(this, moveValue, moveDuration); }

    float moveDuration = 5;
    Vec2 moveValue;
};

class UIScaleAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { Scale(this, scaleValue, scaleDuration); }

    float scaleDuration = 15;
    float scaleValue = 1.2f;
};

class RotationAnimation : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("speed", speed); }

private:
    void FixedUpdate() override;

    /// Degrees for each fixed step.
    float speed = 0;
};

/// Shows one of several pictures, drawn at random.
class LoadingScreenRandomizer : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("screens", screens); }

private:
    void OnCreated() override;

    std::vector<Ref<Node>> screens;
};

/// A girl's portrait with a ring for her progress.
class MapGirlAvatar : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMaterial(Material material) { avatar->SetMaterial(material); }
    void SetProgress(float value) { progress->SetFillAmount(value); }

private:
    Ref<Image> avatar;
    Ref<Image> progress;
};

}
