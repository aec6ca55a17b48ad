/*
 * Chooses the cover by the scene being left, not the one being entered, and hands the change over
 * to it. Leaving the match scene first hides the banner, if its test is on, and gives the bricks
 * back.
 */
#include "shell/scene_transition.h"

#include "engine/core/engine.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "shell/simple_block_pool.h"

namespace game {

void SceneTransition::TranslateScene(QuellonScene scene, bool hideInterStatial,
                                     const std::optional<std::string>& FS_Type,
                                     bool ForceLoadMetaTransition) {
    const int active = Engine::Instance().Scenes().GetActiveScene()->buildIndex();
    if (active == build_index::Game) {
        if (M_AB* ab = M_AB::Singleton(); ab && ab->CurrentABCheck(AB::Banner))
            Kestrane::HideBanner();
        if (SimpleBlockPool::singleton) SimpleBlockPool::singleton->DespawnAll();
    }
    Ref<Transition> cover = (active == build_index::MetaScene || ForceLoadMetaTransition)
                                ? MetaTransition
                                : StandartTransition;
    // The cover does the actual loading, so without one the scene stays as it is.
    if (cover) cover->TranslateScene(scene, hideInterStatial, FS_Type);
}

}  // namespace game
