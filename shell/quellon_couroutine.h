// The shared host of timed routines that must outlive scene loads: a component on its own object
// "QuellonCoroutine", persistent from its creation. Destroying it stops its routines.
#pragma once

#include <functional>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class QuellonCouroutine : public MonoBehaviour {
public:
    /// The live host, or a new one when none exists.
    static QuellonCouroutine* Instance();

    void Awake() override;

    /// Waits `seconds` of scaled game time, then runs `action` (when set).
    engine::Coroutine Timer(float seconds, std::function<void()> action);
    void StopTimer(engine::Coroutine handle) { StopCoroutine(handle); }
    engine::Coroutine Coroutine(Routine routine) { return StartCoroutine(std::move(routine)); }
};

}  // namespace game
