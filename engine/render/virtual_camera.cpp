/*
 * Turns follow and look-at targets into a camera pose once per UpdateState call. The body position
 * is found first, the aim is then taken from that new position, and both are written to the
 * Transform. The published state is a copy of that pose with noise laid on top, so the next call
 * starts from the unshaken Transform.
 */
#include "engine/render/virtual_camera.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/perlin_noise.h"
#include "engine/render/render_registry.h"

namespace engine {

namespace {
// ln(100): after `damping` seconds 1% of the distance is left.
constexpr float kLogResidual = 4.60517019f;

// Exponential decay makes the result independent of step size: with dampTime 1, one step of 0.5 s
// covers 90% of the gap, and two of 0.25 s cover the same. Zero or less covers it all at once and
// avoids the division.
float DampFraction(float dampTime, float deltaTime) {
    if (dampTime <= 0.f) return 1.f;
    return 1.f - std::exp(-kLogResidual * deltaTime / dampTime);
}

Vector3 NoiseAt(const Vector3& phase, float time, const Vector3& amplitude) {
    return {PerlinNoise::Sample(phase.x + time) * amplitude.x,
            PerlinNoise::Sample(phase.y + time) * amplitude.y,
            PerlinNoise::Sample(phase.z + time) * amplitude.z};
}
}  // namespace

void VirtualCamera::Awake() {
    // Far-apart phases keep the six axes from shaking in step.
    for (Vector3& offset : noiseOffsets_)
        offset = {Random::Range(0.f, 1000.f), Random::Range(0.f, 1000.f),
                  Random::Range(0.f, 1000.f)};
    state_ = {transform()->position(), transform()->rotation(), lens};
}

void VirtualCamera::OnEnable() {
    snap_ = true;
    RenderRegistry::Get().Add(this);
}

void VirtualCamera::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

void VirtualCamera::UpdateState(float deltaTime) {
    Transform& own = *transform();
    // Taken before the aim writes the Transform; under a LookAt, later calls keep using it until
    // the next enable.
    if (snap_) bodyRotation_ = own.rotation();
    const Vector3 position = BodyPosition(LookAt ? bodyRotation_ : own.rotation(), deltaTime);
    const Quaternion rotation = AimRotation(position, own.rotation());
    own.SetPositionAndRotation(position, rotation);
    snap_ = false;
    state_ = {position, rotation, lens};
    ApplyNoise(deltaTime);
}

Vector3 VirtualCamera::BodyPosition(const Quaternion& rotation, float deltaTime) const {
    const Vector3 current = transform()->position();
    const Transform* follow = Follow.Get();
    if (follow == nullptr) return current;
    const Vector3 desired =
        follow->position() + trackedObjectOffset + rotation * Vector3::back * cameraDistance;
    if (snap_) return desired;
    Vector3 local = Quaternion::Inverse(rotation) * (desired - current);
    local.x *= DampFraction(damping.x, deltaTime);
    local.y *= DampFraction(damping.y, deltaTime);
    local.z *= DampFraction(damping.z, deltaTime);
    return current + rotation * local;
}

Quaternion VirtualCamera::AimRotation(const Vector3& position, const Quaternion& current) const {
    const Transform* target = LookAt.Get();
    if (target == nullptr) return current;
    const Vector3 direction = target->position() + lookAtOffset - position;
    // A target on top of the camera gives no direction to face, so the rotation is kept.
    if (direction.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return current;
    return Quaternion::LookRotation(direction);
}

void VirtualCamera::ApplyNoise(float deltaTime) {
    if (noise.IsSilent() || amplitudeGain == 0.f) return;
    // Accumulating scaled time keeps the noise continuous when the frequency gain changes;
    // multiplying the total time would make it jump.
    noiseTime_ += deltaTime * noise.frequency * frequencyGain;
    const Vector3 shift = NoiseAt(noiseOffsets_[0], noiseTime_, noise.positionAmplitude);
    const Vector3 turn = NoiseAt(noiseOffsets_[1], noiseTime_, noise.rotationAmplitude);
    state_.position += state_.rotation * (shift * amplitudeGain);
    state_.rotation = state_.rotation * Quaternion::Euler(turn * amplitudeGain);
}

}  // namespace engine
