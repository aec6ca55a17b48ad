// Transition: one animated cover between scenes.
//
// The trigger "Translate" closes the cover; the clip's event `AnimEvent`, at the closed frame,
// freezes it (animator speed 0) and starts the scene load; the cover lifts when the speed comes
// back: when the load completes, or, for `Game`, when the level calls `BootCompleted`.
#pragma once

#include <optional>
#include <string>

#include "common/i_shop.h"
#include "common/prelude.h"
#include "common/quellon_scene.h"
#include "common/singleton_slot.h"
#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class Transition : public MonoBehaviour {
public:
    Ref<engine::Animator> Animator;
    QuellonScene targetScene = QuellonScene::None;
    float prevSpeed = 1.f;

    void Awake() override;
    void TranslateScene(QuellonScene scene, bool hideInterStatial,
                        const std::optional<std::string>& FS_Type);
    void AnimEvent();
    /// Lets a frozen cover lift; a cover that is not frozen is left alone.
    void BootCompleted();
    bool IsFrozen() const;

private:
    static inline SingletonSlot<IShop> shop_;
};

}  // namespace game
