// CollectableManager: the scene's catalogue of pick-up templates, one per power-up kind. Scene
// data sets the ten template fields before the object wakes; `SpawnParticle` makes a new pick-up
// (instantiated, not pooled: pick-ups are destroyed when taken or expired).
#pragma once

#include <array>

#include "common/collectabletype.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/math/vector3.h"

namespace game {

class CollectableManager : public MonoBehaviour {
public:
    static inline SingletonSlot<CollectableManager> singleton;

    // Templates; each must live for the run.
    const Prefab* Health = nullptr;
    const Prefab* SpeedUp = nullptr;
    const Prefab* Shield = nullptr;
    const Prefab* Adder = nullptr;
    const Prefab* Magnet = nullptr;
    const Prefab* Double = nullptr;
    const Prefab* Cloud = nullptr;
    const Prefab* Meteor = nullptr;
    const Prefab* Snail = nullptr;
    const Prefab* Question = nullptr;
    /// The template of each kind, by its value; built when the catalogue wakes.
    std::array<const Prefab*, static_cast<int>(Collectabletype::NumberOfTypes)> ParticleObjects{};

    void Awake() override;

    /// A new pick-up of `collectable` at `pos` with its template's rotation; nullptr (logged)
    /// for a kind without a template.
    GameObject* SpawnParticle(Collectabletype collectable, Vector3 pos);
};

}  // namespace game
