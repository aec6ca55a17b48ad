/*
 * Turns an arrow's exit from the trigger into a HUD pop-up; the Projectile is sought on the
 * collider's object and its parents, and other colliders are ignored.
 */
#include "arena/actors/near_miss_dedector.h"

#include "arena/actors/projectile.h"
#include "arena/match/game_manager.h"
#include "common/i_match_screens.h"
#include "engine/physics/collider.h"

namespace game {

void NearMissDedector::OnTriggerExit(Collider* other) {
    if (other == nullptr || other->GetComponentInParent<Projectile>() == nullptr) return;
    GameManager* match = GameManager::Singleton();
    if (match != nullptr && match->UIManager)
        match->UIManager->PopNearMiss(other->transform()->position());
}

}  // namespace game
