/*
 * Hands its label to the localizer once, when the component starts.
 */
#include "shell/loading_scene_localizer.h"

#include "shell/quellon_localizer.h"

namespace game {

void LoadingSceneLocalizer::Start() {
    QuellonLocalizer::ShowLoading(LoadingText);
}

}  // namespace game
