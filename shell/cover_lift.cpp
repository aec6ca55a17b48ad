/*
 * Tells the loading covers that boot is complete, meta cover first. Each cover is looked up
 * separately, so a missing one doesn't keep the other from being told.
 */
#include "shell/cover_lift.h"

#include "engine/core/log.h"
#include "shell/scene_transition.h"

namespace game {

void CoverLift::BootCompleted() {
    Debug::Log("Level in place: loading covers lift");
    SceneTransition* transition = SceneTransition::Singleton.Get();
    if (transition == nullptr) return;
    if (Transition* meta = transition->MetaTransition.Get()) meta->BootCompleted();
    if (Transition* standard = transition->StandartTransition.Get()) standard->BootCompleted();
}

}  // namespace game
