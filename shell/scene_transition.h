// SceneTransition: every scene change but the offline overlay's goes through `TranslateScene`.
// It tidies up when a match is left and plays the meta cover when leaving `MetaScene` (or when
// forced), the standard cover otherwise. Its object and covers persist across scene loads.
#pragma once

#include <optional>
#include <string>

#include "common/prelude.h"
#include "common/quellon_scene.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "shell/transition.h"

namespace game {

class SceneTransition : public MonoBehaviour {
public:
    Ref<Transition> StandartTransition;
    Ref<Transition> MetaTransition;
    static inline SingletonSlot<SceneTransition> Singleton;

    void Awake() override { Singleton = this; }

    /// Returns at once; the change completes over the following frames.
    void TranslateScene(QuellonScene scene, bool hideInterStatial,
                        const std::optional<std::string>& FS_Type, bool ForceLoadMetaTransition);
};

}  // namespace game
