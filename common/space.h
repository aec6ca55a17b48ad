// Space: whether a position or rotation is read in world space or in the object's own.
#pragma once

namespace game {

enum class Space { World, Self };

}  // namespace game
