// The moving parts of a date's final scene.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "ui/rewards/flight.h"

namespace quorral::events::dates {

class TouchHandler : public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
    /// Of the last press, in world space.
    Vec2 Position() const { return _position; }

    Event<> OnDown;
    Event<> OnUp;

private:
    Vec2 _position;
};

class ParticlesPoolController : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("particles", particles); }

    /// One burst at a world position; none while the whole pool is busy.
    void Play(Vec2 position);
    static void ResetParticle(ParticleSystem& system);

private:
    void OnBuilt() override;
    Routine Burst(Ref<ParticleSystem> system);

    std::vector<Ref<ParticleSystem>> particles;
};

class CurtainAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop() { _sequence.Kill(); }
    void SpeedUp() { _sequence.SetTimeScale(speedUpValue); }
    void SlowDown() { _sequence.SetTimeScale(slowDownValue); }

private:
    void OnBuilt() override { _restScale = GetNode().Scale(); }

    Vec2 endScaleValue{1, 1};
    float scaleDuration = 1;
    int loopsCount = Endless;
    LoopType loopType = LoopType::Yoyo;
    float speedUpValue = 2;
    float slowDownValue = 0;

    Vec2 _restScale;
    Sequence _sequence;
};

/// A loose piece of outerwear, drawn by the image on its node.
class ClothesFlyAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The figure's slot that it comes off.
    const std::string& Piece() const { return piece; }
    void SetSprite(Sprite sprite);
    Sequence Fly();

private:
    std::string piece;
    Ref<Node> endPosition;
    float flyDuration = 2;
    /// Degrees that it turns on its way.
    float spin = 0;
    ui::CurvedFlight _flight;
};

/// Covers the screen with the image on its node, and uncovers it again.
class Fader : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// The callback runs while the screen is covered.
    Sequence Fade(Action callback);

private:
    void OnCreated() override;

    float fadeInValue = 1;
    float fadeOutValue = 0;
    float fadeDuration = 0.5f;
    float fadeVisibility = 1;

    Ref<Image> _fader;
};

}
