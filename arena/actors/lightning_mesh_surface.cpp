/*
 * Counts a flash down by frame time; a new Flash restarts the countdown instead of adding to it,
 * and zero seconds hides the glow at once.
 */
#include "arena/actors/lightning_mesh_surface.h"

#include "engine/core/time.h"

namespace game {

void LightningMeshSurface::Flash(float seconds) {
    AutomaticModeSeconds = seconds;
    left_ = seconds;
    if (glow) glow->SetActive(seconds > 0.f);
}

void LightningMeshSurface::Update() {
    if (left_ <= 0.f) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0.f && glow) glow->SetActive(false);
}

}  // namespace game
