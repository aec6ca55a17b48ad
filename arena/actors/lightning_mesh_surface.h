// LightningMeshSurface: the lightning flash over a struck fighter's body. A strike shows `glow`
// for `AutomaticModeSeconds`; it hides again on its own.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class LightningMeshSurface : public MonoBehaviour {
public:
    /// How long one flash lasts, in game time.
    float AutomaticModeSeconds = 0.f;
    Ref<GameObject> glow;

    /// Flashes for `seconds`, from now.
    void Flash(float seconds);
    void Update() override;

private:
    float left_ = 0.f;
};

}  // namespace game
