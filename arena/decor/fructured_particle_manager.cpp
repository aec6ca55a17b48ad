/*
 * Sends one small burst through `system1`; without that system a call does nothing.
 */
#include "arena/decor/fructured_particle_manager.h"

namespace game {

void FructuredParticleManager::Emit(Vector3 GlobalPos, Color color) {
    if (!system1) return;
    system1->Emit({GlobalPos, color}, kPerEmit);
    system1->Play();
}

}  // namespace game
