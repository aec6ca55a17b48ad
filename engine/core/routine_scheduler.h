// Runs the hosted routines: resumes those that are due in step 5 of the frame and the end-of-frame
// waits in step 10. Records are kept in start order, which is the resume order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class MonoBehaviour;

/// A started routine, as `StartCoroutine` returns it. Zero means none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
    Routine::Handle handle;
    ObjectId host;
    MonoBehaviour* hostPointer = nullptr;
    std::string name;                     // empty unless started by name
    std::weak_ptr<RoutineRecord> waiter;  // the routine awaiting this one, if any
    uint64_t id = 0;
    bool stopped = false;
    bool finished = false;
    bool running = false;
};

class RoutineScheduler {
public:
    ~RoutineScheduler() { Clear(); }

    /// Starts `routine` on `host` and runs it up to its first wait.
    Coroutine Start(MonoBehaviour* host, std::string name, Routine routine);
    std::shared_ptr<RoutineRecord> StartNested(RoutineRecord& parent, Routine routine);
    void Stop(Coroutine routine);
    void StopByName(const MonoBehaviour* host, std::string_view name);
    void StopAll(const MonoBehaviour* host);
    /// Ends the routines of a host that is being destroyed: their frames (and the locals they hold)
    /// go now, while the host still exists, not at a later compaction after it is freed.
    void DropHost(const MonoBehaviour* host);

    void ResumeDue();
    void ResumeEndOfFrame();
    void Clear();
    std::size_t Count() const { return records_.size(); }

private:
    void Step(RoutineRecord& record);
    void ResumeWaiter(RoutineRecord& finished);
    bool IsDue(RoutineRecord& record) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineRecord>> records_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
