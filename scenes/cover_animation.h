// The scene covers' look: animator controllers for the transition covers and the opening cover,
// and the state behaviour that fades a cover's canvas group with the clip.
//
// A transition cover idles open; the trigger "Translate" plays a one-second clip that closes the
// cover over its first half, fires `AnimEvent` when fully closed, and lifts it over the second
// half (while the animator runs; the transition freezes it closed during a load).
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

std::shared_ptr<const engine::AnimatorController> TransitionCoverController();
/// Starts closed ("Closed") and lifts when cut to "Open".
std::shared_ptr<const engine::AnimatorController> OpeningCoverController();

}  // namespace scenes
