// SceneLocalizer: passes a scene's listed labels through the localizer when it starts, then
// destroys its own object (it is needed once per scene).
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class SceneLocalizer : public MonoBehaviour {
public:
    /// Scene data; labels destroyed meanwhile are skipped.
    std::vector<Ref<Text>> Texts;

    void Start() override;
};

}  // namespace game
