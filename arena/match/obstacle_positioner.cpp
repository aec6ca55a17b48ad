/*
 * Aims the children once on waking, taking the world origin as the centre.
 */
#include "arena/match/obstacle_positioner.h"

#include "engine/core/transform.h"

namespace game {

void ObstaclePositioner::Awake() {
    Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* obstacle = root->GetChild(i);
        const Vector3 toCentre = -obstacle->position();
        // The squared limit skips obstacles within 0.0001 units, too near to give a direction.
        if (toCentre.sqrMagnitude() > 1e-8f) obstacle->SetForward(toCentre);
    }
}

}  // namespace game
