// LocalizeOnSpawn: passes the text of the label on its object through the localizer when it
// starts, then removes itself.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class LocalizeOnSpawn : public MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
