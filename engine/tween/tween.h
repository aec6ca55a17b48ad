// Tween: a handle to one tween (or sequence) owned by the TweenManager.
//
// Made by `Tweens::To`, the Transform shortcuts and the like; set up with the fluent setters in the
// frame it is made (it starts advancing in the next Tweens phase). A handle goes stale when its
// tween is removed (killed, completed with auto-kill, its target or owner destroyed): every setter
// and control on a stale or empty handle does nothing and every query reads false or 0. Handles are
// cheap values; keep them across frames freely, but not across engines.
//
// Owners: a tween whose callbacks use a component should be linked to it with `SetLink`; once the
// linked object (or the target) is destroyed the tween is killed silently at the next Tweens phase
// and none of its callbacks runs again, not even OnKill. Callbacks that may outlive what they
// touch capture a `Ref` to it, never a raw pointer.
//
// Defaults: ease OutQuad, no delay, one loop, absolute end, scaled time, auto-kill on completion.
// Times are seconds. Setters that shape the start (delay, relative, speed-based) only count before
// the tween starts; loops, ease and callbacks may change at any time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_record.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }

    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f);
    /// The curve replaces the ease: sampled over time [0, 1], value 0 is the start, 1 the end.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    /// `loops` -1 loops forever; 0 counts as 1. Yoyo counts each way as one loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value becomes an offset added to the start value.
    Tween& SetRelative(bool relative = true);
    /// The duration becomes a speed in units (of the tweened value) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    /// true: advanced by unscaled time, so it runs at time scale 0.
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    /// The object the tween works on: it is killed silently once that object is destroyed, and
    /// `Tweens::Kill(target)` finds it. The shortcuts set it for you.
    Tween& SetTarget(const Object* target);
    /// Links the tween to its owner (a component or a game object): it dies with it, silently,
    /// and no callback runs once the owner is destroyed. Unlike the target, the link is not a
    /// key for `Tweens::Kill(target)`. nullptr removes the link.
    Tween& SetLink(const Object* owner);
    /// false keeps the tween after it completes (so it can be restarted); kill it yourself.
    Tween& SetAutoKill(bool autoKill);

    /// After the delay, when the start value has been read.
    Tween& OnStart(std::function<void()> callback);
    /// After every change of the value.
    Tween& OnUpdate(std::function<void()> callback);
    /// When it reaches its end (each time, if restarted); not when killed, unless Kill(true).
    Tween& OnComplete(std::function<void()> callback);
    /// Whenever it is removed, except when its target or linked owner was destroyed.
    Tween& OnKill(std::function<void()> callback);

    /// Removes it; with `complete` it first completes it (see Complete).
    void Kill(bool complete = false);
    /// Jumps to the end (of the current loop when endless) and runs OnComplete. A sequence applies
    /// every end value but skips its inner callbacks (inserted callbacks and the callbacks of the
    /// tweens it holds): only its own run.
    void Complete();
    void Pause();
    void Play();
    /// Back to the start value, delay included, and playing.
    void Restart();
    /// Jumps to `elapsed` seconds after the delay, loops included.
    void Goto(float elapsed);

    bool IsActive() const;
    /// Active, not paused and not complete (a tween in its delay is playing).
    bool IsPlaying() const;
    /// Reached its end and still kept (auto-kill off).
    bool IsComplete() const;
    /// Seconds of one loop, or of all of them (infinity when endless). Speed-based tweens know it
    /// only once started.
    float Duration(bool includeLoops = true) const;
    /// Seconds played since the delay ended, in the current loop or over all loops.
    float Elapsed(bool includeLoops = true) const;
    /// Elapsed over Duration, in [0, 1] (endless tweens count the current loop).
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

protected:
    TweenRecord* Record() const;
    TweenExtras* Extras() const;

private:
    template <typename F>
    Tween& Edit(F&& edit);
    template <typename F>
    Tween& EditExtras(F&& edit);
    Tween& SetCallback(TweenCallback bit, std::function<void()> TweenExtras::*field,
                       std::function<void()> callback);

    TweenId id_;
};

}  // namespace engine
