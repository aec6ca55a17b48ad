// ParticleSystem: particles emitted from the object and simulated by the engine; the front end
// draws each live particle as a billboard of its size and colour.
//
// While playing it emits `rateOverTime` particles a second (fractions carry over between frames)
// for `duration` seconds, then starts over when `loop` is set or stops emitting otherwise; it stops
// playing once the last particle has died. Particles start at the Transform (within `shapeRadius`),
// fly inside a cone of `shapeAngle` degrees around its +Z at `startSpeed`, fall with gravity times
// `gravityModifier` and die after `startLifetime` seconds. They live in world space. Directions
// and offsets come from the system's own generator, seeded from its object's id, so a seeded run
// repeats exactly and effects leave the engine Random to the game. Simulation advances in
// the rig's tick by scaled time; a paused system stands still.
//
// `playOnAwake` plays it when it is enabled; disabling it stops and clears it. Play, Stop, Pause
// and Clear reach the systems on child objects too unless `withChildren` is false.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;  ///< world units a second
        float age = 0.f;   ///< seconds
        float lifetime = 0.f;
        float size = 1.f;
        Color color = Color::white;
    };

    ParticleSystem() : Renderer(true) {}

    float duration = 5.f;  ///< seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float rateOverTime = 10.f;  ///< particles a second
    float startLifetime = 5.f;  ///< seconds
    float startSpeed = 5.f;     ///< world units a second
    float startSize = 1.f;      ///< world units
    Color startColor = Color::white;
    float gravityModifier = 0.f;
    float shapeAngle = 25.f;  ///< degrees, half-angle of the emission cone
    float shapeRadius = 0.f;  ///< world units
    int maxParticles = 1000;  ///< emission beyond it is dropped

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// What an emission may set instead of the system's own start values.
    struct EmitParams {
        Vector3 position;  ///< world point; the shape's spread is added around it
        Color startColor = Color::white;
    };

    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Emits `count` particles now at `params.position` in `params.startColor`.
    void Emit(const EmitParams& params, int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    /// Emitting or with live particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    /// Seconds into the current emission cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    RendererKind kind() const override { return RendererKind::Particles; }
    Bounds bounds() const override;
    void Simulate(float deltaTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename F>
    void ForEachSystem(bool withChildren, F&& action);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void AgeParticles(float deltaTime);
    void AdvanceEmission(float deltaTime);
    Particle Spawn() const;
    /// Uniform in [0, 1) from the system's own generator.
    float NextUniform() const;

    std::vector<Particle> particles_;
    float time_ = 0.f;
    float pendingEmission_ = 0.f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    mutable uint32_t rng_ = 0;
};

}  // namespace engine
