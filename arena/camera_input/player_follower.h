// PlayerFollower: a scene object that keeps level with the hero: each frame it stands at x 0, at
// the hero's height and depth. Without a hero it stays where it is.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class PlayerFollower : public MonoBehaviour {
public:
    void Update() override;
};

}  // namespace game
