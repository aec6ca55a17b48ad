// OpeningSceneLocalizer: shows the opening scene's two loading labels through the localizer.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class OpeningSceneLocalizer : public MonoBehaviour {
public:
    Ref<Text> LoadingText;
    Ref<Text> LoadingText2;

    void Start() override;
};

}  // namespace game
