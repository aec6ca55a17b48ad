/*
 * Keeps the running angle in its own field instead of reading it back from the transform; at 90
 * degrees per second a 0.02 s frame adds 1.8 degrees.
 */
#include "arena/decor/euler_spin.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void EulerSpin::Update() {
    eulerAngle = eulerAngle + Rate() * Time::deltaTime();
    transform()->SetLocalEulerAngles(eulerAngle);
}

}  // namespace game
