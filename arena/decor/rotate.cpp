/*
 * Scales the turn by frame time, so the speed does not depend on frame rate.
 */
#include "arena/decor/rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void Rotate::Update() {
    transform()->Rotate(eulerAngles * speed * Time::deltaTime());
}

}  // namespace game
