/*
 * Advances tweens once per frame and carries out what their handles ask for. A tween is a slot: a
 * TweenRecord in `records_` and, at the same index, a TweenExtras with its driver, callbacks and
 * items. Update sends each playing top-level tween down a short path or through Advance, Start and
 * MoveTo; MoveTo renders a single tween or walks a sequence, whose children come back into MoveTo
 * through MoveToElapsed. Drivers and callbacks may create or remove tweens, so records are fetched
 * again with At after such calls and Alive decides whether to go on. Removal only marks a slot;
 * Flush recycles it.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Passed to every Guarded call in this file, around driver code and user callbacks alike.
constexpr std::string_view kOwner = "tween";
// A sequence looping faster than the frame walks at most this many loops per update and then
// jumps to where it should be; values do not depend on the path, only its callbacks would.
constexpr int kMaxLoopsPerStep = 64;

// Inline: the common frame runs it for every tween.
inline void Apply(TweenDriver& driver, TweenSample sample) {
    Guarded(kOwner, [&] { driver.Apply(sample); });
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    // The callback captures `this`, so the destructor has to remove the hook. Both clocks are
    // handed over because each record picks its own through `independent`.
    hook_ = engine.AddHook(FramePhase::Tweens,
                           [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    engine_.RemoveHook(hook_);
}

TweenManager* TweenManager::Current() {
    return Engine::HasInstance() ? Engine::Instance().FindService<TweenManager>() : nullptr;
}

// --- slots --------------------------------------------------------------------------------------

uint32_t TweenManager::Allocate() {
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
        extras_.push_back(std::make_unique<TweenExtras>());
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    TweenRecord& record = records_[slot];
    // The generation must survive the reset: it is what tells a new tween from the stale handles
    // of the slot's earlier tenants.
    const uint32_t generation = record.generation;
    record = TweenRecord{};
    record.generation = generation;
    record.alive = true;
    active_.push_back(slot);
    return slot;
}

TweenId TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    return Place(Allocate(), TweenDriverPtr(driver.release()), duration);
}

TweenId TweenManager::Place(uint32_t slot, TweenDriverPtr driver, float duration) {
    records_[slot].duration = Mathf::Max(0.f, duration);
    records_[slot].driver = driver.get();
    extras_[slot]->driver = std::move(driver);
    // Ids are one-based, so slot 0 has index 1 and an index of 0 is free to mean "none", as in
    // `parent`.
    return {slot + 1, records_[slot].generation};
}

TweenId TweenManager::CreateSequence() {
    const uint32_t slot = Allocate();
    records_[slot].isSequence = true;
    return {slot + 1, records_[slot].generation};
}

TweenRecord* TweenManager::Resolve(TweenId id) {
    return const_cast<TweenRecord*>(std::as_const(*this).Resolve(id));
}

const TweenRecord* TweenManager::Resolve(TweenId id) const {
    if (!id || id.index > records_.size()) return nullptr;
    const TweenRecord& record = records_[id.index - 1];
    return record.alive && record.generation == id.generation ? &record : nullptr;
}

TweenExtras* TweenManager::ExtrasOf(TweenId id) {
    return Resolve(id) ? extras_[id.index - 1].get() : nullptr;
}

// Handles go stale here, since the generation changes at once, but the slot's extras stay until
// Flush. That lets onKill still fire and keeps running code that holds this slot from meeting a
// different tween in it. Children are removed first, so their OnKill runs before the sequence's
// own. A second call on a dead slot does nothing.
void TweenManager::Remove(uint32_t slot, bool notify) {
    TweenRecord& record = At(slot);
    if (!record.alive) return;
    record.alive = false;
    ++record.generation;
    dead_.push_back(slot);
    activeChanged_ = true;
    if (record.isSequence)
        for (const SequenceItem& item : extras_[slot]->items)
            if (item.child != SequenceItem::kCallback) Remove(item.child, notify);
    if (notify) Fire(slot, kOnKill, &TweenExtras::onKill);
}

void TweenManager::Flush() {
    // Resetting runs destructors of captured state, which may remove more tweens.
    for (std::size_t i = 0; i < dead_.size(); ++i) {
        // Indexed rather than iterated, because a Reset that removes tweens appends to `dead_`;
        // those slots are handled by the same loop.
        const uint32_t slot = dead_[i];
        extras_[slot]->Reset();
        free_.push_back(slot);
    }
    dead_.clear();
    if (!activeChanged_) return;
    activeChanged_ = false;
    // Nested tweens leave the list as well as dead ones: from then on only their sequence moves
    // them.
    std::erase_if(active_, [this](uint32_t slot) {
        const TweenRecord& record = records_[slot];
        return !record.alive || record.parent != 0;
    });
}

int TweenManager::ActiveCount() const {
    // The list can still hold dead or newly nested slots until the next Flush, so both are
    // filtered out here.
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [this](uint32_t slot) {
        return records_[slot].alive && records_[slot].parent == 0;
    }));
}

// --- frame --------------------------------------------------------------------------------------

// Inline: the common frame runs it for every tween.
inline void TweenManager::Render(uint32_t slot, int loop, float position) {
    const TweenRecord& record = At(slot);
    if (record.driver == nullptr) return;
    // A zero duration counts as fully done, which shows the end value and avoids dividing by zero.
    const float linear = record.duration > 0.f ? position / record.duration : 1.f;
    // Odd yoyo loops run back: in loop 1, position 0.5 of duration 2 gives linear 0.25 and t 0.75.
    // The ease is then evaluated at the mirrored t, so the way back retraces the way out.
    const bool backwards = record.loopType == LoopType::Yoyo && (loop & 1) != 0;
    const float t = backwards ? 1.f - linear : linear;
    float eased = record.hasCurve
                      ? extras_[slot]->curve->Evaluate(t)
                      : EvaluateNormalized(record.ease, t, record.overshoot, record.period);
    // Each finished loop adds one whole start-to-end distance: an eased 0.25 in loop 2 becomes
    // 2.25.
    if (record.loopType == LoopType::Incremental) eased += static_cast<float>(loop);
    Apply(*record.driver, {eased, t});
}

// True for a running tween that stays inside its current loop and has no curve, owner, parent or
// special loop type. Under these conditions no owner check, mirroring, loop offset or completion
// can be due. Anything added to Render, Glide or Advance that such a tween would need must also be
// handled in Update's short path or excluded here.
inline bool TweenManager::Plain(const TweenRecord& record, float position) {
    // In field order, so the flag tests fold into one.
    return record.alive && !record.isSequence && record.started && record.delayDone &&
           record.playing && !record.complete && !record.hasCurve && !record.linked &&
           record.loopType == LoopType::Restart && record.parent == 0 && !record.target &&
           record.driver != nullptr && position >= 0.f && position < record.duration;
}

// Moves a single tween within its current loop, so `loop` stays as it is and completion need not
// be tested. The new position is stored before OnUpdate, so the callback reads the current time.
inline void TweenManager::Glide(uint32_t slot, float position) {
    Render(slot, At(slot).loop, position);
    if (!Alive(slot)) return;
    At(slot).position = position;
    if (At(slot).callbacks & kOnUpdate) Fire(slot, kOnUpdate, &TweenExtras::onUpdate);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    const std::size_t count = active_.size();  // tweens made during the update wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t slot = active_[i];
        const TweenRecord& record = records_[slot];
        const float step = record.independent ? unscaledDeltaTime : deltaTime;
        const float position = record.position + step;
        // What Glide does for such a tween, without the cases it does not have.
        if (Plain(record, position)) {
            const float linear = position / record.duration;
            Apply(
                *record.driver,
                {EvaluateNormalized(record.ease, linear, record.overshoot, record.period), linear});
            // The driver may have run code that killed this tween or grew the table; `record` is
            // not used past this point.
            if (!Alive(slot)) continue;
            At(slot).position = position;
            if (At(slot).callbacks & kOnUpdate) Fire(slot, kOnUpdate, &TweenExtras::onUpdate);
            continue;
        }
        // Checked per tween because an earlier one in the same pass may have killed or paused it,
        // and a tween nested since the last Flush is still listed.
        if (!record.alive || !record.playing || record.complete || record.parent != 0) continue;
        Advance(slot, step);
    }
    Flush();
}

void TweenManager::Advance(uint32_t slot, float deltaTime) {
    TweenRecord& record = At(slot);
    // Tested before the delay, so a tween still waiting is dropped too, without OnKill.
    if (!OwnersAlive(slot)) return Remove(slot, false);
    if (!record.delayDone) {
        record.delayElapsed += deltaTime;
        if (record.delayElapsed < record.delay) return;
        // Time beyond the delay goes into the tween: with a delay of 0.5, reaching 0.75 leaves a
        // step of 0.25.
        deltaTime = record.delayElapsed - record.delay;
        record.delayDone = true;
    }
    if (!record.started && !Start(slot)) return;
    TweenRecord& now = At(slot);  // OnStart may have grown the table
    int loop = now.loop;
    float position = now.position + deltaTime;
    // Sequences take the long way even inside a loop, because their children and callbacks are
    // moved by Walk.
    if (position < now.duration && !now.isSequence) return Glide(slot, position);
    // One step may cross several loops: duration 0.5 and position 1.125 give two wraps and a rest
    // of 0.125. The clamp absorbs rounding in the subtraction. A zero duration skips this and is
    // finished by MoveTo.
    if (now.duration > 0.f && position >= now.duration) {
        const float wraps = std::floor(position / now.duration);
        loop += static_cast<int>(wraps);
        position = Mathf::Clamp(position - wraps * now.duration, 0.f, now.duration);
    }
    MoveTo(slot, loop, position, false);
}

bool TweenManager::Start(uint32_t slot) {
    // Set before Begin and OnStart run, so a control call made from inside them does not start the
    // tween again. Restart leaves `started` set, so the start value is read once and OnStart fires
    // once.
    At(slot).started = true;
    At(slot).delayDone = true;
    if (TweenDriver* driver = At(slot).driver) {
        const bool relative = At(slot).relative;
        Guarded(kOwner, [&] { driver->Begin(relative); });
        TweenRecord& record = At(slot);
        // Until now `duration` held a speed. It can be converted only after Begin, when the
        // distance is known: 10 units at 4 per second give 2.5 seconds. A speed of 0 gives
        // duration 0, which finishes on the first move.
        if (record.speedBased) {
            const float speed = record.duration;
            record.duration = speed > 0.f ? driver->Distance() / speed : 0.f;
        }
    }
    Fire(slot, kOnStart, &TweenExtras::onStart);
    return Alive(slot);
}

// The common way to place a tween at a loop and position, used by frames, jumps and sequences. It
// starts the tween if needed, shows the value, then fires OnUpdate and, on arrival at the end,
// OnComplete.
void TweenManager::MoveTo(uint32_t slot, int loop, float position, bool forceFinish) {
    if (!At(slot).started && !Start(slot)) return;
    const TweenRecord& record = At(slot);
    const bool finished =
        forceFinish || record.duration <= 0.f || (record.loops > 0 && loop >= record.loops);
    // The end is stored as the last loop at full duration, not as one loop further at 0: with 3
    // loops, loop 3 becomes loop 2 at `duration`. ElapsedOf then equals SpanOf, and a yoyo keeps
    // the direction of its last pass. An endless tween finishes the loop it is in.
    if (finished) {
        if (record.loops > 0) loop = record.loops - 1;
        position = record.duration;
    }
    // Walk reads the old loop and position from the record as its starting point, so they are
    // overwritten only after it returns.
    if (record.isSequence) {
        if (!Walk(slot, loop, position)) return;
    } else {
        Render(slot, loop, position);
        if (!Alive(slot)) return;
    }
    At(slot).loop = loop;
    At(slot).position = position;
    Fire(slot, kOnUpdate, &TweenExtras::onUpdate);
    if (!Alive(slot)) return;
    if (!finished) {
        // Moving back from the end makes the tween able to complete again.
        At(slot).complete = false;
        return;
    }
    // Moving to the end while already there does not repeat OnComplete.
    if (At(slot).complete) return;
    At(slot).complete = true;
    Fire(slot, kOnComplete, &TweenExtras::onComplete);
    // OnComplete may have restarted or killed it.
    if (Alive(slot) && At(slot).complete && At(slot).autoKill && At(slot).parent == 0)
        Remove(slot, true);
}

void TweenManager::MoveToElapsed(uint32_t slot, float elapsed) {
    // Started first because a speed-based tween gets its real duration in Start.
    if (!At(slot).started && !Start(slot)) return;
    const float duration = At(slot).duration;
    if (duration <= 0.f) return MoveTo(slot, 0, 0.f, false);
    // With duration 2, 5 seconds is loop 2 at position 1. With 3 loops, 6 seconds gives loop 3 at
    // 0, which MoveTo turns into the finished state.
    const float loops = std::floor(elapsed / duration);
    MoveTo(slot, static_cast<int>(loops), elapsed - loops * duration, false);
}

void TweenManager::Fire(uint32_t slot, TweenCallback bit, Callback which) {
    if ((records_[slot].callbacks & bit) == 0 || !OwnersAlive(slot)) return;
    if (bit != kOnKill && Silenced(slot)) return;  // kills are reported as for a plain Kill
    const std::function<void()>& callback = (*extras_[slot]).*which;
    if (callback) Guarded(kOwner, callback);
}

bool TweenManager::Silenced(uint32_t slot) const {
    if (silenced_ == kNone) return false;
    // Looks only at ancestors, at any depth, so the tween being completed still fires its own
    // callbacks while everything nested in it stays quiet.
    for (uint32_t parent = records_[slot].parent; parent != 0; parent = records_[parent - 1].parent)
        if (parent - 1 == silenced_) return true;
    return false;
}

bool TweenManager::OwnersAlive(uint32_t slot) const {
    const TweenRecord& record = records_[slot];
    // An unset target or link counts as alive; a set one must still resolve in the registry.
    if (record.target && ObjectRegistry::Resolve(record.target) == nullptr) return false;
    return !record.linked || ObjectRegistry::Resolve(extras_[slot]->link) != nullptr;
}

float TweenManager::SpanOf(const TweenRecord& record) const {
    // An endless tween counts as one loop here; Goto handles that case separately.
    return record.duration * static_cast<float>(Mathf::Max(record.loops, 1));
}

float TweenManager::ElapsedOf(const TweenRecord& record) const {
    return static_cast<float>(record.loop) * record.duration + record.position;
}

// --- sequences ----------------------------------------------------------------------------------
// A sequence walks its items from where it stood to where it goes: callbacks fire when a forward
// walk passes their time, nested tweens are moved to their own elapsed time. A fresh loop walks
// from -1 so items at 0 are passed too. Every walk step may run user code that kills the sequence,
// so each returns whether the sequence still lives.

bool TweenManager::Walk(uint32_t slot, int loop, float position) {
    int at = At(slot).loop;
    float from = At(slot).walked ? At(slot).position : -1.f;
    // Going to an earlier loop puts the children back at their start and walks forward again from
    // loop 0. `from` is 0 here, not -1, so callbacks at time 0 are not passed in that first pass.
    if (loop < at) {
        if (!Rewind(slot)) return false;
        at = 0;
        from = 0.f;
    }
    // Finishes each loop before entering the next. With duration 2, going from loop 0 at 1.5 to
    // loop 1 at 0.5 walks 1.5 to 2, rewinds, then walks -1 to 0.5. Yoyo loops skip the rewind
    // because the next pass starts where this one ended.
    for (int passes = 0; at < loop;) {
        if (!WalkPass(slot, at, from, At(slot).duration)) return false;
        ++at;
        from = -1.f;
        if (At(slot).loopType != LoopType::Yoyo && !Rewind(slot)) return false;
        if (++passes == kMaxLoopsPerStep) at = loop;
    }
    At(slot).walked = true;
    return WalkPass(slot, at, from, position);
}

bool TweenManager::WalkPass(uint32_t slot, int loop, float from, float to) {
    const TweenRecord& record = At(slot);
    // Odd yoyo loops mirror the times: with duration 2, a step from 0.5 to 1.25 becomes 1.5 to
    // 0.75. That is a backward walk, so callbacks do not fire on the way back.
    if (record.loopType != LoopType::Yoyo || (loop & 1) == 0) return WalkItems(slot, from, to);
    const float duration = record.duration;
    return WalkItems(slot, from < 0.f ? duration : duration - from, duration - to);
}

bool TweenManager::WalkItems(uint32_t slot, float from, float to) {
    if (to < from) return MoveChildren(slot, to, false);
    // Forward, nested tweens advance only up to each callback's time before it fires, so one
    // long frame keeps the order of everything it passes.
    const std::vector<SequenceItem>& items = extras_[slot]->items;  // locked once started
    for (const SequenceItem& item : items) {
        // The range excludes `from` and includes `to`, so a callback lying exactly where one frame
        // ends fires in that frame and not again in the next. A walk from 0.25 to 0.75 with a
        // callback at 0.5 moves the children to 0.5, fires it, then moves them to 0.75. This
        // relies on the items being sorted by time.
        if (item.child != SequenceItem::kCallback || !(from < item.at && item.at <= to)) continue;
        if (!MoveChildren(slot, item.at, true)) return false;
        // Inserted callbacks are inner ones of their sequence, even of the one being completed.
        const bool silenced = slot == silenced_ || Silenced(slot);
        if (item.callback && !silenced && OwnersAlive(slot)) Guarded(kOwner, item.callback);
        if (!Alive(slot)) return false;
    }
    return MoveChildren(slot, to, true);
}

bool TweenManager::MoveChildren(uint32_t slot, float to, bool forward) {
    const std::vector<SequenceItem>& items = extras_[slot]->items;
    const std::size_t count = items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Backwards the later tweens go first, so the earlier ones own the value at the end.
        const SequenceItem& item = items[forward ? k : count - 1 - k];
        if (item.child == SequenceItem::kCallback) continue;
        const TweenRecord& child = At(item.child);
        // A child whose target or link is gone takes the sequence holding it down too, silently.
        if (!OwnersAlive(item.child)) {
            Remove(slot, false);
            return false;
        }
        // Children outside their span rest at its nearer edge: for an item at 1 with a span of 2,
        // times 0.5, 2.5 and 5 give 0, 1.5 and 2.
        const float target = Mathf::Clamp(to - item.at, 0.f, SpanOf(child));
        // A started child is moved only if its time changes, so one that has finished is not
        // applied again every frame. An unstarted child begins only when a forward walk reaches
        // it, so it reads its start value after the earlier items have been applied.
        const bool due = child.started ? target != ElapsedOf(child) : forward && to >= item.at;
        if (!due) continue;
        MoveToElapsed(item.child, target);
        if (!Alive(slot)) return false;
    }
    return true;
}

// Returns the started children to elapsed 0, last first, so that where several drive the same
// value the earliest one has the final word. Unstarted children are left alone, as moving them
// would start them.
bool TweenManager::Rewind(uint32_t slot) {
    const std::vector<SequenceItem>& items = extras_[slot]->items;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->child == SequenceItem::kCallback || !At(item->child).started) continue;
        MoveToElapsed(item->child, 0.f);
        if (!Alive(slot)) return false;
    }
    return true;
}

// Returns null quietly for a stale id or a tween that is no sequence, and logs when the sequence
// has started. Refusing edits after the start keeps the item list fixed while a walk is iterating
// over it.
TweenRecord* TweenManager::EditableSequence(TweenId sequence, const char* what) {
    TweenRecord* record = Resolve(sequence);
    if (record == nullptr || !record->isSequence) return nullptr;
    if (record->started) {
        Debug::LogError(fmt::format(
            "Sequence::{}: the sequence already started; build it completely in the frame it is "
            "made.",
            what));
        return nullptr;
    }
    return record;
}

void TweenManager::InsertItem(uint32_t sequence, SequenceItem item) {
    TweenExtras& extras = *extras_[sequence];
    // Keeps items sorted by time; upper_bound places an equal time after those already there, so
    // items at the same moment run in the order they were added.
    const auto at =
        std::upper_bound(extras.items.begin(), extras.items.end(), item.at,
                         [](float time, const SequenceItem& other) { return time < other.at; });
    extras.items.insert(at, std::move(item));
}

bool TweenManager::Nest(TweenId sequence, TweenId child, float at) {
    TweenRecord* owner = EditableSequence(sequence, "Append");
    if (owner == nullptr) return false;
    TweenRecord* nested = Resolve(child);
    if (nested == nullptr || nested->started || nested->parent != 0 || child == sequence) {
        Debug::LogError(
            "Sequence: only a live tween that has not started and is in no other sequence can be "
            "added; make a new tween for each place in a sequence.");
        return false;
    }
    if (nested->loops < 0) {
        Debug::LogWarning("Sequence: an endless tween inside a sequence plays one loop.");
        nested->loops = 1;
    }
    if (nested->speedBased) {
        Debug::LogWarning("Sequence: speed-based tweens inside a sequence use their duration.");
        nested->speedBased = false;
    }
    nested->parent = sequence.index;
    activeChanged_ = true;
    nested->delayDone = true;  // the delay becomes part of its place in the sequence
    // With `at` 1, a delay of 0.5 and two loops of 2 seconds, the child starts at 1.5 and the
    // sequence lasts at least 5.5. `lastAt` keeps the requested 1, without the delay.
    const float start = Mathf::Max(0.f, at) + nested->delay;
    owner->duration = Mathf::Max(owner->duration, start + SpanOf(*nested));
    extras_[sequence.index - 1]->lastAt = Mathf::Max(0.f, at);
    InsertItem(sequence.index - 1, {start, child.index - 1, {}});
    return true;
}

bool TweenManager::NestCallback(TweenId sequence, float at, std::function<void()> callback) {
    TweenRecord* owner = EditableSequence(sequence, "InsertCallback");
    if (owner == nullptr) return false;
    at = Mathf::Max(0.f, at);
    // The sequence is stretched to reach the callback, since a walk never goes past `duration`.
    owner->duration = Mathf::Max(owner->duration, at);
    extras_[sequence.index - 1]->lastAt = at;
    InsertItem(sequence.index - 1, {at, SequenceItem::kCallback, std::move(callback)});
    return true;
}

bool TweenManager::AddInterval(TweenId sequence, float seconds, bool atStart) {
    TweenRecord* owner = EditableSequence(sequence, atStart ? "PrependInterval" : "AppendInterval");
    if (owner == nullptr) return false;
    seconds = Mathf::Max(0.f, seconds);
    // An appended interval is just extra duration and needs no item. A prepended one also shifts
    // `lastAt` and every item by the same amount, which leaves their order intact.
    owner->duration += seconds;
    if (!atStart) return true;
    TweenExtras& extras = *extras_[sequence.index - 1];
    extras.lastAt += seconds;
    for (SequenceItem& item : extras.items) item.at += seconds;
    return true;
}

// --- control ------------------------------------------------------------------------------------

TweenRecord* TweenManager::Controllable(TweenId id) {
    TweenRecord* record = Resolve(id);
    if (record != nullptr && record->parent != 0) {
        Debug::LogWarning(
            "Tween: a tween inside a sequence is controlled by its sequence; control the sequence "
            "instead.");
        return nullptr;
    }
    return record;
}

void TweenManager::Kill(TweenId id, bool complete) {
    if (Controllable(id) == nullptr) return;
    // Completing may already have removed the tween through auto-kill; Remove then returns at
    // once, so OnKill does not run twice.
    if (complete) Complete(id);
    Remove(id.index - 1, true);
}

void TweenManager::Complete(TweenId id) {
    TweenRecord* record = Controllable(id);
    if (record == nullptr || record->complete) return;
    record->delayDone = true;
    const uint32_t slot = id.index - 1;
    // Only the completed tween's own callbacks run; what a sequence holds just lands on its end.
    const uint32_t outer = std::exchange(silenced_, slot);
    MoveTo(slot, record->loop, 0.f, true);
    silenced_ = outer;
}

void TweenManager::Restart(TweenId id) {
    TweenRecord* record = Controllable(id);
    if (record == nullptr) return;
    const uint32_t slot = id.index - 1;
    // A zero-duration tween is left out: moving it anywhere finishes it, which could fire
    // OnComplete and auto-kill it.
    if (record->started && record->duration > 0.f) {
        MoveToElapsed(slot, 0.f);  // shows the start value again
        if (!Alive(slot)) return;
    }
    TweenRecord& reset = At(slot);
    reset.loop = 0;
    reset.position = 0.f;
    reset.complete = false;
    // Makes the next walk begin at -1, so callbacks at time 0 fire again.
    reset.walked = false;
    reset.playing = true;
    reset.delayElapsed = 0.f;
    reset.delayDone = reset.delay <= 0.f;
}

void TweenManager::Goto(TweenId id, float elapsed) {
    TweenRecord* record = Controllable(id);
    if (record == nullptr) return;
    record->delayDone = true;
    // An endless tween has no upper limit; the others stop at their full span, where MoveTo
    // completes them.
    const float span = record->loops < 0 ? Mathf::Infinity : SpanOf(*record);
    MoveToElapsed(id.index - 1, Mathf::Clamp(elapsed, 0.f, span));
}

int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    const std::size_t count = active_.size();  // OnKill may start new tweens; they stay
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, since OnKill may append to `active_` and move its storage. Nested tweens
        // are passed over, so a match inside a sequence neither kills it nor adds to the count.
        const uint32_t slot = active_[i];
        const TweenRecord& record = records_[slot];
        if (!record.alive || record.parent != 0 || !match(record, *extras_[slot])) continue;
        Kill({slot + 1, record.generation}, complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::AnyWhere(const Match& match) const {
    return std::any_of(active_.begin(), active_.end(), [&](uint32_t slot) {
        const TweenRecord& record = records_[slot];
        return record.alive && record.parent == 0 && match(record, *extras_[slot]);
    });
}

}  // namespace engine
