// M_Money: a named holder on the scene object "M_Money"; it only registers itself.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class M_Money : public MonoBehaviour {
public:
    static inline SingletonSlot<M_Money> II;

    static M_Money* I() { return II.OrFindByName("M_Money"); }
    void Awake() override { II = this; }
};

}  // namespace game
