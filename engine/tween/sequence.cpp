/*
 * Forwards timeline edits to the current TweenManager by id, so the handle itself stores no items.
 * Append, Join and AppendCallback first look up a time in the sequence's own data and then go
 * through the matching insert method. With no current manager, each call changes nothing and still
 * returns the sequence for chaining.
 */
#include "engine/tween/sequence.h"

#include <utility>

#include "engine/tween/tween_manager.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (const TweenRecord* record = Record()) Insert(record->duration, tween);
    return *this;
}

// Reads lastAt instead of the duration: after a 2 second tween placed at 3, the joined one goes in
// at 3, not 5.
Sequence& Sequence::Join(const Tween& tween) {
    if (const TweenExtras* extras = Extras()) Insert(extras->lastAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (TweenManager* manager = TweenManager::Current()) manager->Nest(id(), tween.id(), at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* manager = TweenManager::Current()) manager->AddInterval(id(), seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenManager* manager = TweenManager::Current()) manager->AddInterval(id(), seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const TweenRecord* record = Record()) InsertCallback(record->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (TweenManager* manager = TweenManager::Current())
        manager->NestCallback(id(), at, std::move(callback));
    return *this;
}

}  // namespace engine
