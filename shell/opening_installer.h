// The opening scene's installer: marks the app as loading and makes the first scene change.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class OpeningInstaller : public MonoBehaviour {
public:
    void Awake() override;
    /// 120 frames a second without vertical sync, then `Game` below level 3, `MetaScene` from it.
    void Initialize();
};

}  // namespace game
