// ReviveControlle: the hero's one revive offer. For now only what the match clock reads: the
// offer's countdown, set while it runs.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"

namespace game {

class ReviveControlle : public MonoBehaviour {
public:
    static inline Ref<ReviveControlle> singleton;
    /// The running countdown; empty when no offer is open.
    Coroutine CountDownCouroutine;

    void Awake() override { singleton = this; }
};

}  // namespace game
