/*
 * Sends both loading labels through the localizer once on start; unset labels are skipped.
 */
#include "shell/opening_scene_localizer.h"

#include "shell/quellon_localizer.h"

namespace game {

void OpeningSceneLocalizer::Start() {
    QuellonLocalizer::ShowLoading(LoadingText);
    QuellonLocalizer::ShowLoading(LoadingText2);
}

}  // namespace game
