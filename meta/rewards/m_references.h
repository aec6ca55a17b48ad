// M_References: a named holder on the scene object "M_References" for the full-body costume
// template; it only registers itself.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"

namespace game {

class M_References : public MonoBehaviour {
public:
    static inline SingletonSlot<M_References> II;

    /// The full-body costume template.
    Prefab newCharacterPrefab;

    /// The holder; the scene must have one.
    static M_References* I() { return II.OrFindByName("M_References"); }
    void Awake() override { II = this; }
};

}  // namespace game
