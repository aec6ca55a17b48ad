/*
 * Turns an effect kind and a position into an instance of the matching template. The overloads
 * only fill in defaults and pass on to Spawn, which looks up the table built on waking, so a spawn
 * before that finds no template.
 */
#include "arena/match/particle_manager.h"

#include "engine/core/objects.h"

namespace game {

void ParticleManager::Awake() {
    // The order here must follow the numeric values of ParticleType, because Spawn uses the value
    // as an index.
    ParticleObjects = {FuseBomb,   HealthCollectable, itemPick, SpeedCollectable, Smoke,
                       EmptyPopUp, ThrownBrick,       Meteor,   MeteorExplosion,  Indicator};
}

GameObject* ParticleManager::Spawn(ParticleType particle, const Vector3& pos, const Quaternion* rot,
                                   Transform* parent, float destroyTime) {
    // A negative value turns into a huge index and fails the bounds check like one that is too
    // large.
    const auto index = static_cast<std::size_t>(particle);
    const Prefab* prefab = index < ParticleObjects.size() ? ParticleObjects[index] : nullptr;
    if (prefab == nullptr || !*prefab) return nullptr;
    GameObject* instance = Instantiate(*prefab, parent);
    if (instance == nullptr) return nullptr;
    Transform* placed = instance->transform();
    // The position is set in world space even under a parent, so local points must be converted
    // before the call.
    if (rot != nullptr)
        placed->SetPositionAndRotation(pos, *rot);
    else
        placed->SetPosition(pos);
    if (destroyTime > 0.f) Destroy(instance, destroyTime);
    return instance;
}

GameObject* ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos) {
    return Spawn(particle, pos, nullptr, nullptr, 0.f);
}

void ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, Transform* parent,
                                    Space space) {
    if (space != Space::World && space != Space::Self) return;
    // Under an unrotated, unscaled parent at (10, 0, 0), the local point (0, 2, 0) becomes (10, 2,
    // 0). Without a parent the point is read as a world one.
    if (space == Space::Self && parent != nullptr) pos = parent->TransformPoint(pos);
    Spawn(particle, pos, nullptr, parent, 0.f);
}

void ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, Quaternion rot) {
    Spawn(particle, pos, &rot, nullptr, 0.f);
}

GameObject* ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, Quaternion rot,
                                           Transform* parent) {
    return Spawn(particle, pos, &rot, parent, 0.f);
}

void ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime,
                                    Quaternion rot) {
    Spawn(particle, pos, &rot, nullptr, DestroyTime);
}

void ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime,
                                    Quaternion rot, Transform* parent) {
    Spawn(particle, pos, &rot, parent, DestroyTime);
}

void ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime) {
    Spawn(particle, pos, nullptr, nullptr, DestroyTime);
}

GameObject* ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime,
                                           bool /*isReturn*/) {
    return Spawn(particle, pos, nullptr, nullptr, DestroyTime);
}

void ParticleManager::SpawnParticle(ParticleType particle, Vector3 pos, float DestroyTime,
                                    Transform* parent) {
    Spawn(particle, pos, nullptr, parent, DestroyTime);
}

}  // namespace game
