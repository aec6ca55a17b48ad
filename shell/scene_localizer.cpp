/*
 * Translates the listed labels in one pass at start, before giving up its own object.
 */
#include "shell/scene_localizer.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "shell/quellon_localizer.h"

namespace game {

void SceneLocalizer::Start() {
    for (const Ref<Text>& label : Texts) QuellonLocalizer::LocalizeLabel(label.Get());
    Destroy(gameObject());
}

}  // namespace game
