/*
 * Suspended routines leave their wait in the coroutine's promise; the two resume passes read it
 * there and continue the routines whose wait is over. Step runs a routine to its next wait and,
 * when the routine ends, hands control to the one awaiting it. Stopping only sets a flag, and
 * Compact frees the coroutine at the end of a pass, while DropHost and Clear free coroutines
 * directly. Records are held by shared_ptr, so a reference to one stays valid when a running
 * routine starts others and records_ reallocates.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/time.h"

namespace engine {
namespace {

RoutineAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0.0,
                        std::function<bool()> predicate = {}) {
    RoutineAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.seconds = seconds;
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
}

}  // namespace

// The deadline counts from the await, so one wait object serves a whole loop.
void RoutineAwaiter::await_suspend(Routine::Handle handle) {
    RoutineWait& next = handle.promise().wait;
    // Moving is harmless to a wait the routine keeps in a variable: await_transform takes its
    // argument by value, so this empties only the copy.
    next = std::move(wait);
    next.frame = Time::frameCount();
    if (next.kind == RoutineWait::Kind::Seconds) next.until = Time::timeAsDouble() + next.seconds;
    if (next.kind == RoutineWait::Kind::Realtime)
        next.until = Time::realtimeSinceStartupAsDouble() + next.seconds;
}

RoutineAwaiter NextFrame() {
    return MakeWait(RoutineWait::Kind::NextFrame);
}
RoutineAwaiter WaitForSeconds(float seconds) {
    return MakeWait(RoutineWait::Kind::Seconds, seconds);
}
RoutineAwaiter WaitForSecondsRealtime(float seconds) {
    return MakeWait(RoutineWait::Kind::Realtime, seconds);
}
RoutineAwaiter WaitForEndOfFrame() {
    return MakeWait(RoutineWait::Kind::EndOfFrame);
}
RoutineAwaiter WaitUntil(std::function<bool()> predicate) {
    return MakeWait(RoutineWait::Kind::Until, 0.0, std::move(predicate));
}
RoutineAwaiter WaitWhile(std::function<bool()> predicate) {
    return MakeWait(RoutineWait::Kind::While, 0.0, std::move(predicate));
}

// Returning false resumes the outer routine immediately, without a suspension. The inner routine
// takes its first step inside StartNested, before its waiter is set, so an inner body with no
// waits must be caught by the finished test here; ResumeWaiter could not find the outer one.
bool NestedRoutineAwaiter::await_suspend(Routine::Handle outer) {
    RoutineRecord* parent = outer.promise().record;
    std::shared_ptr<RoutineRecord> nested =
        Engine::Instance().Routines().StartNested(*parent, std::move(inner));
    if (!nested || nested->finished) return false;  // ended at once: carry on
    RoutineWait& wait = outer.promise().wait;
    wait = {};
    wait.kind = RoutineWait::Kind::Nested;
    wait.frame = Time::frameCount();
    nested->waiter = parent->weak_from_this();
    wait.nested = std::move(nested);
    return true;
}

Coroutine RoutineScheduler::Start(MonoBehaviour* host, std::string name, Routine routine) {
    if (!routine) return {};
    auto record = std::make_shared<RoutineRecord>();
    record->handle = routine.Release();
    record->host = host->GetInstanceID();
    record->hostPointer = host;
    record->name = std::move(name);
    // Ids count up from 1, so a default Coroutine with id 0 matches no record.
    record->id = nextId_++;
    record->handle.promise().record = record.get();
    // Added before the first step, so a routine started from within that step lands after this one
    // in resume order.
    records_.push_back(record);
    Step(*record);
    return {record->id};
}

std::shared_ptr<RoutineRecord> RoutineScheduler::StartNested(RoutineRecord& parent,
                                                             Routine routine) {
    if (!routine) return nullptr;
    const Coroutine started = Start(parent.hostPointer, {}, std::move(routine));
    // Searched from the back because the new record is near the end; only routines started during
    // its own first step can follow it.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if ((*it)->id == started.id) return *it;
    return nullptr;
}

void RoutineScheduler::Step(RoutineRecord& record) {
    // While this is set, Compact and DropHost leave the coroutine alone: destroying one that is
    // not suspended is undefined behaviour.
    record.running = true;
    record.handle.resume();
    record.running = false;
    auto& promise = record.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        } catch (const std::exception& error) {
            LogCallbackException(record.hostPointer->name(), error.what());
        } catch (...) {
            LogCallbackException(record.hostPointer->name(), "unknown exception");
        }
        record.finished = true;
    }
    // A routine stopped during its own step counts as finished at its next wait, so its waiter
    // still continues in this frame.
    if (record.handle.done() || record.stopped) record.finished = true;
    if (record.finished) ResumeWaiter(record);
}

// The routine that awaits a finished one goes on in the same frame, as if the inner body were
// its own.
void RoutineScheduler::ResumeWaiter(RoutineRecord& finished) {
    const std::shared_ptr<RoutineRecord> waiter = finished.waiter.lock();
    if (!waiter || waiter->finished || waiter->stopped || waiter->running) return;
    const RoutineWait& wait = waiter->handle.promise().wait;
    // The waiter must still be suspended on this very record; otherwise stepping it would cut
    // short some other wait.
    if (wait.kind != RoutineWait::Kind::Nested || wait.nested.get() != &finished) return;
    if (ObjectRegistry::Resolve(waiter->host) == nullptr) return;
    Step(*waiter);
}

bool RoutineScheduler::IsDue(RoutineRecord& record) const {
    const RoutineWait& wait = record.handle.promise().wait;
    const uint64_t frame = Time::frameCount();
    // A wait begun in this frame is never due in it: WaitForSeconds(0) awaited in frame 10 resumes
    // in frame 11 at the earliest.
    if (wait.frame >= frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return Time::timeAsDouble() >= wait.until;
        case RoutineWait::Kind::Realtime:
            return Time::realtimeSinceStartupAsDouble() >= wait.until;
        case RoutineWait::Kind::Until: {
            // Starts as false, so a predicate that throws leaves the routine waiting and is asked
            // again on the next pass.
            bool due = false;
            Guarded(*record.hostPointer, [&] { due = wait.predicate(); });
            return due;
        }
        case RoutineWait::Kind::While: {
            bool due = false;
            Guarded(*record.hostPointer, [&] { due = !wait.predicate(); });
            return due;
        }
        case RoutineWait::Kind::Nested:
            // Covers an inner routine that was stopped while suspended: Compact marks it finished
            // without calling ResumeWaiter, and the outer one continues on a later pass. The
            // shared_ptr in the wait keeps the inner record readable after its removal.
            return wait.nested->finished;
        // End-of-frame waits land here, since ResumeEndOfFrame alone resumes them.
        default:
            return false;
    }
}

void RoutineScheduler::ResumeDue() {
    const std::size_t count = records_.size();  // routines started now wait for a later frame
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *records_[i];
        if (record.finished || record.stopped) continue;
        if (ObjectRegistry::Resolve(record.host) == nullptr) {
            record.finished = true;
            continue;
        }
        if (IsDue(record)) Step(record);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *records_[i];
        // Must come before the promise is read, because DropHost leaves finished records with a
        // null handle in the list until Compact.
        if (record.finished || record.stopped) continue;
        if (record.handle.promise().wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        if (ObjectRegistry::Resolve(record.host) == nullptr) continue;
        Step(record);
    }
    Compact();
}

void RoutineScheduler::Stop(Coroutine routine) {
    for (auto& record : records_)
        if (record->id == routine.id) record->stopped = true;
}

void RoutineScheduler::StopByName(const MonoBehaviour* host, std::string_view name) {
    // The empty-name test keeps unnamed routines, nested ones included, from matching an empty
    // name. Resolving the host id rejects records of a destroyed host whose address a new
    // component now occupies.
    for (auto& record : records_)
        if (record->hostPointer == host && !record->name.empty() && record->name == name &&
            ObjectRegistry::Resolve(record->host) != nullptr)
            record->stopped = true;
}

void RoutineScheduler::StopAll(const MonoBehaviour* host) {
    for (auto& record : records_)
        if (record->hostPointer == host && ObjectRegistry::Resolve(record->host) != nullptr)
            record->stopped = true;
}

void RoutineScheduler::DropHost(const MonoBehaviour* host) {
    for (auto& record : records_) {
        if (record->hostPointer != host || record->running) continue;
        record->stopped = true;
        record->finished = true;
        if (record->handle) record->handle.destroy();
        record->handle = {};
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(records_, [](const std::shared_ptr<RoutineRecord>& record) {
        if (record->running) return false;
        if (record->stopped) record->finished = true;
        if (!record->finished) return false;
        if (record->handle) record->handle.destroy();
        record->handle = {};
        return true;
    });
}

void RoutineScheduler::Clear() {
    for (auto& record : records_) {
        if (record->running) continue;
        if (record->handle) record->handle.destroy();
        record->handle = {};
        record->finished = true;
    }
    records_.clear();
}

}  // namespace engine
