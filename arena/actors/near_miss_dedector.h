// NearMissDedector: a trigger around the hero. An arrow that passes through it and leaves shows
// the HUD's near-miss pop-up where it left; one that hits the hero is gone inside and shows none.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class NearMissDedector : public MonoBehaviour {
public:
    void OnTriggerExit(Collider* other) override;
};

}  // namespace game
