/*
 * Localises a label once; destroying the component leaves the label and its object in place.
 */
#include "shell/localize_on_spawn.h"

#include "engine/core/objects.h"
#include "engine/ui/text.h"
#include "shell/quellon_localizer.h"

namespace game {

void LocalizeOnSpawn::Start() {
    QuellonLocalizer::LocalizeLabel(GetComponent<Text>());
    Destroy(this);
}

}  // namespace game
