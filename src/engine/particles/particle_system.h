// Sprites that are thrown from the node's rectangle and fly, spin and fade in its space.
#pragma once

#include "engine/ui/graphic.h"

namespace quorral::inline engine {

/// Fields given as two numbers are ranges that each particle draws from.
class ParticleSystem : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
    bool DrawsBeyondRect() const override { return true; }

    /// Emits from the beginning; particles in flight stay.
    void Play();
    /// Emits no more; particles in flight live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Restart();

    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// The longest that a particle lives.
    float StartLifetime() const { return lifetime.y; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int count) { maxParticles = count; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float flipPhase;
        float lifetime;
        float age;
        int sprite;
        Color color;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Update() override;
    void Emit(int count);

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    bool playOnAwake = true;
    /// So many at the start, then `rate` a second for `duration` seconds, or for ever with `loop`.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    int maxParticles = 100;

    Vec2 lifetime{1, 1};
    Vec2 speed{200, 400};
    /// Degrees, anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 gravity;
    /// The share of its speed that a particle keeps after a second.
    float damping = 1;
    /// The width in canvas units.
    Vec2 size{48, 48};
    float endScale = 1;
    /// Degrees a second.
    Vec2 spin;
    /// Turns a second about the upright axis, like a tossed coin.
    float flip = 0;
    /// The shares of its life in which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.25f;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _elapsed = 0;
    float _owed = 0;
};

}
