// RewardedChildControl: when enabled, shows `RewardedLoaded` while a rewarded video is available
// and `RewardedNotLoaded` otherwise; later changes are not followed.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class RewardedChildControl : public MonoBehaviour {
public:
    Ref<GameObject> RewardedLoaded;
    Ref<GameObject> RewardedNotLoaded;

    void OnEnable() override;
};

}  // namespace game
