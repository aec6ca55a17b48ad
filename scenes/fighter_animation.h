// The fighters' animator: poses of the capsule body ("Body") for the run, throw, hits, the
// lightning stun and death, on two layers (hits also play on layer 1).
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

/// States "Locomotion" (leans and bobs with "Blend", or with "Run" for an enemy), "Throw",
/// "Hit1", "Hit2", "Electric" and "Die" (the body topples and stays down); parameters "Blend",
/// "Crouch" and "Run".
std::shared_ptr<const engine::AnimatorController> FighterController();

}  // namespace scenes
