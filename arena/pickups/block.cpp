#include "arena/pickups/block.h"

#include <algorithm>

#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"

namespace game {

void Block::JoinLevel(Level* level) {
    level_ = level;
}

void Block::SetBackToLevelMat() {
    isBelongToHero = false;
    GameManager* gameManager = GameManager::Singleton();
    if (renderer && gameManager != nullptr && gameManager->CopiedLevelMat)
        renderer->SetSharedMaterial(gameManager->CopiedLevelMat);
}

void Block::MakeGroundBrick() {
    gameObject()->layer = LayerMask::NameToLayer("Stones");
    if (rb) rb->SetIsKinematic(true);
    if (collider) collider->SetEnabled(true);
}

void Block::OnDisable() {
    if (gameObject()->IsDestroying()) return;
    MakeGroundBrick();
    if (Level* level = level_.Get()) std::erase(level->ActiveBlocks, transform());
}

}  // namespace game
