// LoadingSceneLocalizer: shows a loading screen's label through the localizer.
#pragma once

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "shell/prelude.h"

namespace game {

class LoadingSceneLocalizer : public MonoBehaviour {
public:
    Ref<Text> LoadingText;

    void Start() override;
};

}  // namespace game
