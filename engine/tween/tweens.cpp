/*
 * Forwards tween creation, killing and queries to the single TweenManager and keeps no state of
 * its own. Punch and Shake build a driver around the caller's getter and setter and pass it
 * through Drive, which hands ownership to the manager; DelayedCall goes the same way without a
 * driver. The kill and query calls turn a target or an id into a predicate that the manager tests
 * against a tween's record and extras.
 */
#include "engine/tween/tweens.h"

#include <utility>

#include "engine/tween/punch_driver.h"
#include "engine/tween/shake_driver.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Tween Tweens::Drive(std::unique_ptr<TweenDriver> driver, float duration) {
    return Tween(TweenManager::Get().Create(std::move(driver), duration));
}

Sequence Tweens::Sequence() {
    return engine::Sequence(TweenManager::Get().CreateSequence());
}

// The timer is a tween with no driver and zero duration, so the whole wait is its delay and the
// callback hangs on completion. With a delay of 2, nothing is animated and the tween has no length
// left to play once the 2 seconds are over.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween timer = Drive(nullptr, 0.f);
    timer.SetDelay(delay).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return timer;
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 punch, float duration, int vibrato, float elasticity) {
    Tween tween = Drive(std::make_unique<PunchDriver>(std::move(getter), std::move(setter), punch,
                                                      duration, vibrato, elasticity),
                        duration);
    // A new record starts with kDefaultEase, so Linear has to be set explicitly here. The duration
    // also goes in twice: once to the driver and once to the tween.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Tween tween =
        Drive(std::make_unique<ShakeDriver>(std::move(getter), std::move(setter), duration,
                                            strength, vibrato, randomness, fadeOut),
              duration);
    tween.SetEase(Ease::Linear);
    return tween;
}

int Tweens::Kill(const Object* target, bool complete) {
    // Returns before the pointer is dereferenced for its id. The predicate then compares instance
    // ids and doesn't touch the object.
    if (target == nullptr) return 0;
    const ObjectId id = target->GetInstanceID();
    return TweenManager::Get().KillWhere(
        [id](const TweenRecord& record, const TweenExtras&) { return record.target == id; },
        complete);
}

int Tweens::Kill(int id, bool complete) {
    return TweenManager::Get().KillWhere(
        [id](const TweenRecord&, const TweenExtras& extras) { return extras.intId == id; },
        complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return TweenManager::Get().KillWhere(
        [id](const TweenRecord&, const TweenExtras& extras) {
            // An unset stringId is empty, so without the first test an empty `id` would match
            // every tween that has no string id.
            return !extras.stringId.empty() && extras.stringId == id;
        },
        complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Get().KillWhere(
        [](const TweenRecord&, const TweenExtras&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    const ObjectId id = target->GetInstanceID();
    return TweenManager::Get().AnyWhere(
        [id](const TweenRecord& record, const TweenExtras&) { return record.target == id; });
}

}  // namespace engine
