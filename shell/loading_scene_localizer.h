// LoadingSceneLocalizer: shows a loading screen's label through the localizer.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class LoadingSceneLocalizer : public MonoBehaviour {
public:
    Ref<Text> LoadingText;

    void Start() override;
};

}  // namespace game
