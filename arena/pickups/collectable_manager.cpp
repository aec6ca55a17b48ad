/*
 * Maps a power-up kind to its template and makes pick-ups from it. `Awake` fills the lookup array
 * from the scene's fields, so it must run before `SpawnParticle` can find a template.
 */
#include "arena/pickups/collectable_manager.h"

#include "arena/pickups/collectable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void CollectableManager::Awake() {
    singleton = this;
    // The order must follow the values of `Collectabletype`, because `SpawnParticle` uses the
    // value as the index.
    ParticleObjects = {Health, SpeedUp, Shield, Adder, Magnet,
                       Double, Cloud,   Meteor, Snail, Question};
}

GameObject* CollectableManager::SpawnParticle(Collectabletype collectable, Vector3 pos) {
    const auto index = static_cast<std::size_t>(collectable);
    const Prefab* prefab = index < ParticleObjects.size() ? ParticleObjects[index] : nullptr;
    if (prefab == nullptr || !*prefab) {
        Debug::LogError(fmt::format("No pick-up template for {}", Collectable::Name(collectable)));
        return nullptr;
    }
    // Placed after it is made, so it keeps the rotation its template gives it.
    GameObject* object = Instantiate(*prefab);
    if (object != nullptr) object->transform()->SetPosition(pos);
    return object;
}

}  // namespace game
