/*
 * Implements the tween handle, which holds an id and looks up the tween's data in the current
 * TweenManager on each call. Settings go through Edit or EditExtras, which skip the change when
 * the lookup fails, so a stale or empty handle can still be chained. Kill, Complete, Restart and
 * Goto are passed to the manager, while Pause and Play just flip a flag in the record. Queries on
 * a handle with no record return false or zero.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/math/mathf.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The pointer is looked up afresh for each use and not kept in the handle, so a tween that has
// ended shows up as null.
TweenRecord* Tween::Record() const {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Resolve(id_) : nullptr;
}

TweenExtras* Tween::Extras() const {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->ExtrasOf(id_) : nullptr;
}

template <typename F>
Tween& Tween::Edit(F&& edit) {
    if (TweenRecord* record = Record()) edit(*record);
    return *this;
}

template <typename F>
Tween& Tween::EditExtras(F&& edit) {
    if (TweenExtras* extras = Extras()) edit(*extras);
    return *this;
}

// Keeps the bit in record->callbacks in step with the stored function, so the record alone tells
// which callbacks exist. An empty function clears the bit and the field.
Tween& Tween::SetCallback(TweenCallback bit, std::function<void()> TweenExtras::*field,
                          std::function<void()> callback) {
    TweenRecord* record = Record();
    if (record == nullptr) return *this;
    // The test of `callback` has to come before the move below, which may leave it empty.
    const int bits = callback ? record->callbacks | bit : record->callbacks & ~bit;
    record->callbacks = static_cast<uint8_t>(bits);
    Extras()->*field = std::move(callback);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    return Edit([&](TweenRecord& record) {
        // Clearing the flag returns control to the named ease; a curve set earlier stays in the
        // extras but is no longer selected.
        record.hasCurve = false;
        record.ease = ease;
        record.overshoot = overshootOrAmplitude;
        record.period = period;
    });
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    EditExtras([&](TweenExtras& extras) { extras.curve = curve; });
    return Edit([](TweenRecord& record) { record.hasCurve = true; });
}

// Ignored once the tween has started. Negative delays become 0, and a zero delay is marked done at
// once, so there is nothing to wait for.
Tween& Tween::SetDelay(float seconds) {
    return Edit([&](TweenRecord& record) {
        if (record.started) return;
        record.delay = Mathf::Max(0.f, seconds);
        record.delayDone = record.delay <= 0.f;
    });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Edit([&](TweenRecord& record) {
        // Any negative count is stored as -1 for endless, and 0 becomes 1: -5 gives -1, 0 gives 1,
        // 3 stays 3.
        record.loops = loops < 0 ? -1 : Mathf::Max(loops, 1);
        record.loopType = type;
    });
}

Tween& Tween::SetRelative(bool relative) {
    return Edit([&](TweenRecord& record) {
        // Fixed after the start, because drivers use the flag in Begin to work out their change.
        if (!record.started) record.relative = relative;
    });
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    return Edit([&](TweenRecord& record) {
        // Also refused for a tween that has a parent, not just for one already started.
        if (!record.started && record.parent == 0) record.speedBased = speedBased;
    });
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    return Edit([&](TweenRecord& record) { record.independent = independentUpdate; });
}

Tween& Tween::SetId(int id) {
    return EditExtras([&](TweenExtras& extras) { extras.intId = id; });
}

// The string and integer ids are separate fields, so setting one leaves the other in place.
Tween& Tween::SetId(std::string id) {
    return EditExtras([&](TweenExtras& extras) { extras.stringId = std::move(id); });
}

// Stores the object's instance id instead of the pointer, so the record never dereferences the
// target later. Null clears it.
Tween& Tween::SetTarget(const Object* target) {
    return Edit([&](TweenRecord& record) {
        record.target = target ? target->GetInstanceID() : ObjectId{};
    });
}

// The owner's id goes into the extras and a flag into the record; null resets both.
Tween& Tween::SetLink(const Object* owner) {
    EditExtras(
        [&](TweenExtras& extras) { extras.link = owner ? owner->GetInstanceID() : ObjectId{}; });
    return Edit([&](TweenRecord& record) { record.linked = owner != nullptr; });
}

Tween& Tween::SetAutoKill(bool autoKill) {
    return Edit([&](TweenRecord& record) { record.autoKill = autoKill; });
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return SetCallback(kOnStart, &TweenExtras::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return SetCallback(kOnUpdate, &TweenExtras::onUpdate, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return SetCallback(kOnComplete, &TweenExtras::onComplete, std::move(callback));
}

Tween& Tween::OnKill(std::function<void()> callback) {
    return SetCallback(kOnKill, &TweenExtras::onKill, std::move(callback));
}

void Tween::Kill(bool complete) {
    if (TweenManager* manager = TweenManager::Current()) manager->Kill(id_, complete);
}

void Tween::Complete() {
    if (TweenManager* manager = TweenManager::Current()) manager->Complete(id_);
}

// Leaves position and loop untouched, so Play continues from the same point.
void Tween::Pause() {
    Edit([](TweenRecord& record) { record.playing = false; });
}

void Tween::Play() {
    Edit([](TweenRecord& record) { record.playing = true; });
}

void Tween::Restart() {
    if (TweenManager* manager = TweenManager::Current()) manager->Restart(id_);
}

void Tween::Goto(float elapsed) {
    if (TweenManager* manager = TweenManager::Current()) manager->Goto(id_, elapsed);
}

bool Tween::IsActive() const {
    return Record() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* record = Record();
    // A complete tween does not count as playing, even if its playing flag is still set.
    return record && record->playing && !record->complete;
}

bool Tween::IsComplete() const {
    const TweenRecord* record = Record();
    return record && record->complete;
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0.f;
    if (!includeLoops) return record->duration;
    // Endless loops have no finite total, so callers that include loops must be ready for
    // infinity.
    return record->loops < 0 ? Mathf::Infinity
                             : record->duration * static_cast<float>(record->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0.f;
    const float loops = includeLoops ? static_cast<float>(record->loop) : 0.f;
    // `loop` counts from 0: in the third pass of a 1.5 second tween at position 0.5, this gives 2
    // * 1.5 + 0.5 = 3.5.
    return loops * record->duration + record->position;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0.f;
    // A zero duration would divide by zero below, so progress is all or nothing.
    if (record->duration <= 0.f) return record->complete ? 1.f : 0.f;
    // An endless tween has no total to measure against, so it reports progress within the current
    // pass. With 3 loops of 2 seconds, at 0.5 in the second pass, the result is 0.25 without loops
    // and 2.5 / 6 with them.
    if (!includeLoops || record->loops < 0) return record->position / record->duration;
    return Elapsed(true) / Duration(true);
}

int Tween::CompletedLoops() const {
    const TweenRecord* record = Record();
    if (!record) return 0;
    // `loop` is the index of the current pass, so completion adds the pass that has just ended:
    // index 2 gives 3.
    return record->complete ? record->loop + 1 : record->loop;
}

}  // namespace engine
