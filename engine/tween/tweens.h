// Tweens: the static front door of the tween module.
//
//   Tweens::To(getter, setter, end, seconds)   float, int, Vector2, Vector3 or Color; the start is
//                                              read from the getter when the tween starts
//   Tweens::Sequence()                         an empty timeline (see sequence.h)
//   Tweens::DelayedCall(seconds, callback)     a timer; by default in unscaled time
//   Tweens::Punch / Tweens::Shake              vector kicks and shakes (punch_driver.h,
//                                              shake_driver.h), Linear ease
//   Tweens::Drive(driver, seconds)             any TweenDriver; how other modules add shortcuts
//   Tweens::Kill / KillAll / IsTweening        by target, by id, or everything
//
// A tween that touches an object should have it as target (`SetTarget`), so it dies with it; the
// shortcuts in transform_tweens.h do. Getters and setters run inside the engine's guard.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/vector3.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_driver.h"

namespace engine {

class Tweens {
public:
    /// T is taken from `end`: write `2.f` for a float tween, `2` for an int one. The setter is
    /// any callable taking a T (kept as it is, so the per-frame call is direct).
    template <TweenValue T, typename Setter>
    requires std::invocable < std::decay_t<Setter>
    &, T > static Tween To(std::type_identity_t<std::function<T()>> getter, Setter&& setter, T end,
                           float duration) {
        using Driver = ValueDriver<T, std::decay_t<Setter>>;
        return Tween(TweenManager::Get().Emplace<Driver>(duration, std::move(getter),
                                                         std::forward<Setter>(setter), end));
    }
    static Tween Drive(std::unique_ptr<TweenDriver> driver, float duration);

    static engine::Sequence Sequence();
    static Tween DelayedCall(float delay, std::function<void()> callback,
                             bool ignoreTimeScale = true);

    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                       bool fadeOut = true);

    /// Each returns how many tweens it killed; with `complete` they jump to their end first.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
};

}  // namespace engine
