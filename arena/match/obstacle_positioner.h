// ObstaclePositioner: turns each child obstacle, when the level wakes, so that it faces the arena's
// centre (its forward along its negated position). One standing on the centre keeps its facing.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class ObstaclePositioner : public MonoBehaviour {
public:
    /// Before the level starts, so the navigation surface is built around the turned obstacles.
    void Awake() override;
};

}  // namespace game
