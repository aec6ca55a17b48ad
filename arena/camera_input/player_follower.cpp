/*
 * Copies the height and depth of the hero's body each frame and pins x to 0, ignoring sideways
 * movement.
 */
#include "arena/camera_input/player_follower.h"

#include "arena/camera_input/player_view.h"
#include "engine/core/transform.h"

namespace game {

void PlayerFollower::Update() {
    const PlayerView* hero = PlayerView::Live();
    if (hero == nullptr) return;
    const Vector3 at = hero->Body()->position();
    transform()->SetPosition({0.f, at.y, at.z});
}

}  // namespace game
