/*
 * Emits sprites from the node's rectangle, moves them in each update and draws them as tinted
 * quads. `Play` only sets flags and counters; `Update` then ages and moves the living particles,
 * removes the dead and emits new ones. `Draw` changes nothing and works out scale, flip and fade
 * from a particle's age. `Stop` ends the emission alone, so `Update` goes on until the last
 * particle has died.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/time/game_time.h"

namespace quorral::inline engine {
namespace {

float DrawFrom(Vec2 range) {
    return EffectsRandom().Range(range.x, range.y);
}

int DrawIndex(std::size_t count) {
    return EffectsRandom().Range(0, static_cast<int>(count));
}

float Ramp(float value, float length) {
    // A length of 0 means no fade and must not be divided by. With a length of 0.25, a value of
    // 0.1 gives 0.4.
    return length > 0 ? Clamp01(value / length) : 1;
}

}

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprites", sprites).Add("colors", colors).Add("playOnAwake", playOnAwake);
    fields.Add("burst", burst).Add("rate", rate).Add("duration", duration).Add("loop", loop);
    fields.Add("maxParticles", maxParticles).Add("lifetime", lifetime).Add("speed", speed);
    fields.Add("direction", direction).Add("gravity", gravity).Add("damping", damping);
    fields.Add("size", size).Add("endScale", endScale).Add("spin", spin).Add("flip", flip);
    fields.Add("fadeIn", fadeIn).Add("fadeOut", fadeOut);
    fields.Operation("Play", [this] { Play(); }).Operation("Stop", [this] { Stop(); });
    fields.Operation("Restart", [this] { Restart(); });
}

void ParticleSystem::Play() {
    // The burst falls due here but is emitted by the next `Update`, so two calls before that give
    // one burst.
    _emitting = _burstDue = true;
    _elapsed = _owed = 0;
}

void ParticleSystem::Restart() {
    Clear();
    Play();
}

void ParticleSystem::OnActivated() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const float seconds = Time().delta;
    // A power of the time makes the loss independent of the frame rate: with a damping of 0.25,
    // one step of a second and two of half a second (0.5 * 0.5) both keep a quarter.
    const float kept = std::pow(damping, seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Comes before `Emit`, so that the dead make room under `maxParticles`.
    std::erase_if(_particles, [](const Particle& it) { return it.age >= it.lifetime; });

    if (!_emitting) return;
    // Fractions carry over between frames. At a rate of 20 and 0.016 seconds a frame, 0.32 is owed
    // each time, so the fourth frame reaches 1.28, emits one particle and keeps 0.28.
    _owed += rate * seconds + (std::exchange(_burstDue, false) ? burst : 0);
    Emit(static_cast<int>(_owed));
    // Drops the whole part even if `Emit` stopped at `maxParticles`: particles that found no room
    // are not made up for later.
    _owed -= std::floor(_owed);
    _elapsed += seconds;
    // Tested after emitting, so even a duration of 0 lets the burst out.
    _emitting = loop || _elapsed < duration;
}

void ParticleSystem::Emit(int count) {
    if (sprites.empty()) return;
    const Rect area = GetNode().LocalRect();
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        const float heading = DrawFrom(direction);
        // Without spin the rotation starts at 0, so sprites stay upright. Without flip the phase
        // is 0, whose cosine of 1 keeps them at full width.
        _particles.push_back({
            .position = area.At({DrawFrom({0, 1}), DrawFrom({0, 1})}),
            .velocity = Vec2::FromAngle(heading) * DrawFrom(speed),
            .size = DrawFrom(size),
            .rotation = spin == Vec2() ? 0 : DrawFrom({0, 360}),
            .spin = DrawFrom(spin),
            .flipPhase = flip == 0 ? 0 : DrawFrom({0, 1}),
            .lifetime = DrawFrom(lifetime),
            .age = 0,
            .sprite = DrawIndex(sprites.size()),
            .color = colors.empty() ? Color() : colors[DrawIndex(colors.size())],
        });
    }
}

void ParticleSystem::Draw(DrawList& list, const Rect&, const Paint& paint) {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = Lerp(1.f, endScale, life);
        // The width of a turning coin. At one turn a second from phase 0 it is 0 after a quarter
        // of a second and full again after half, where the absolute value keeps the cosine of -1
        // from mirroring the sprite.
        const float facing =
            std::abs(std::cos(2 * Pi * (particle.flipPhase + flip * particle.age)));

        Paint own = paint;
        own.transform = paint.transform * Transform::From(particle.position, particle.rotation,
                                                          {scale * facing, scale});
        own.color = paint.color * particle.color;
        // With a `fadeOut` of 0.25, a particle at 0.9 of its life has 0.1 / 0.25 = 0.4 of its
        // alpha left.
        own.color.a *= Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);

        const Sprite& sprite = sprites[particle.sprite];
        // `size` sets the width and the height follows the sprite's shape: a 100 by 50 sprite at
        // size 48 gets a half extent of 24 by 12.
        const Vec2 half = sprite.Size() * (particle.size / sprite.Size().x / 2);
        list.Quad(sprite, {-half, half}, {{0, 0}, {1, 1}}, own);
    }
}

}
