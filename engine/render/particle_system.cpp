/*
 * Simulates particles in world space: `Simulate` ages and moves the live ones, emits those now
 * due, then ends playback once emission has stopped and none is left. Play, Stop, Pause and Clear
 * reach one system or a whole hierarchy through `ForEachSystem`, and three flags hold each
 * system's playback state. Timed and manual emission both create particles through `Spawn`, whose
 * random draws advance a generator private to the system.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

namespace {
constexpr Vector3 kGravity{0.f, -9.81f, 0.f};

// Uniform over the spherical cap of half-angle `degrees` around +Z; `next` gives uniforms in [0,
// 1).
template <typename Next>
Vector3 RandomConeDirection(float degrees, Next& next) {
    const float cosMax = std::cos(Mathf::Clamp(degrees, 0.f, 180.f) * Mathf::Deg2Rad);
    // Equal steps of cosine cover equal areas of a sphere, so an even draw between cosMax and 1
    // does not crowd the axis. At 90 degrees cosMax is 0 and directions fill the half sphere.
    const float cosTheta = cosMax + (1.f - cosMax) * next();
    const float sinTheta = std::sqrt(Mathf::Max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = 2.f * Mathf::PI * next();
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

template <typename Next>
Vector3 RandomInsideUnitSphere(Next& next) {
    // Rejection sampling: points are drawn in the enclosing cube until one lies inside the sphere,
    // about 52% of tries, so the number of draws varies.
    for (;;) {
        const Vector3 p{2.f * next() - 1.f, 2.f * next() - 1.f, 2.f * next() - 1.f};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

template <typename F>
void VisitSystems(Transform& node, F& action) {
    if (auto* system = node.gameObject()->GetComponent<ParticleSystem>()) action(*system);
    // The walk goes on below objects that have no system of their own.
    for (Transform* child : node.children()) VisitSystems(*child, action);
}
}  // namespace

template <typename F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& action) {
    if (withChildren)
        VisitSystems(*transform(), action);
    else
        action(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = emitting_ = true;
    time_ = 0.f;
    pendingEmission_ = 0.f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // Particles left by StopEmitting still move and die, because `Simulate` checks only `paused_`
    // before ageing them.
    playing_ = emitting_ = paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // The cap is checked before each spawn: with 998 live and a maximum of 1000, a request for 5
    // adds 2.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) particles_.push_back(Spawn());
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle particle = Spawn();
        // `Spawn` scatters around the Transform, so subtracting its position leaves just the
        // random offset to apply to the requested point.
        particle.position = params.position + (particle.position - origin);
        particle.color = params.startColor;
        particles_.push_back(particle);
    }
}

float ParticleSystem::NextUniform() const {
    // xorshift32, seeded from the object's id: a seeded run repeats, and effects never shift the
    // engine Random that the game's own draws come from.
    if (rng_ == 0) {
        const ObjectId id = GetInstanceID();
        rng_ = (id.index * 2654435761u) ^ (id.generation * 40503u) ^ 0x9E3779B9u;
        // Zero marks an unseeded generator and is also a state xorshift can never leave.
        if (rng_ == 0) rng_ = 1;
    }
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, so the largest result is 16777215/16777216 and
    // rounding never yields 1.
    return static_cast<float>(rng_ >> 8) * (1.f / 16777216.f);
}

ParticleSystem::Particle ParticleSystem::Spawn() const {
    const Transform& origin = *transform();
    auto next = [this] { return NextUniform(); };
    Particle particle;
    particle.position = origin.position() + RandomInsideUnitSphere(next) * shapeRadius;
    particle.velocity = origin.rotation() * RandomConeDirection(shapeAngle, next) * startSpeed;
    particle.lifetime = startLifetime;
    particle.size = startSize;
    particle.color = startColor;
    return particle;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (paused_) return;
    // Ageing runs first so that particles emitted in this step start at age 0 and first move in
    // the next one.
    AgeParticles(deltaTime);
    if (emitting_) AdvanceEmission(deltaTime);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float deltaTime) {
    const Vector3 pull = kGravity * (gravityModifier * deltaTime);
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity += pull;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    const float cycleLeft = duration - time_;
    const float emitTime = Mathf::Min(deltaTime, Mathf::Max(cycleLeft, 0.f));
    // Without looping, only the part of the step inside the duration counts: with 0.1 s left, a
    // 0.25 s step at 10 a second adds 1, not 2.5.
    pendingEmission_ += rateOverTime * (loop ? deltaTime : emitTime);
    const int due = static_cast<int>(pendingEmission_);
    pendingEmission_ -= static_cast<float>(due);
    Emit(due);
    time_ += deltaTime;
    if (time_ < duration) return;
    // The remainder keeps the overshoot, even across several cycles: 12 s with a duration of 5
    // becomes 2. A zero duration must not reach `fmod`, which would return NaN.
    if (loop && duration > 0.f)
        time_ = std::fmod(time_, duration);
    else
        emitting_ = false;
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds(transform()->position(), Vector3::zero);
    Bounds result(particles_.front().position, Vector3::zero);
    for (const Particle& particle : particles_)
        result.Encapsulate(Bounds(particle.position, Vector3::one * particle.size));
    return result;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    Renderer::OnDisable();
}

}  // namespace engine
