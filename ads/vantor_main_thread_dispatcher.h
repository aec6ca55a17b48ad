// `VantorMainThreadDispatcher`: runs callbacks queued from any thread on the main thread.
//
// `Enqueue` is safe from any thread: the queue belongs to the class, not to an object, so a
// caller off the main thread never has to look the object up. The live dispatcher runs what was
// queued before its Update began, in the order queued; callbacks queued meanwhile run on the next
// frame. The start-up hook makes the persistent dispatcher; `Instance()` (main thread only) finds
// it or makes one.
#pragma once

#include <functional>

#include "common/prelude.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/singleton_component.h"

namespace game {

class VantorMainThreadDispatcher : public SingletonComponent<VantorMainThreadDispatcher> {
public:
    static const char* ObjectName() { return "VantorMainThreadDispatcher"; }

    static void Enqueue(std::function<void()> action);

    void Update() override;

private:
    static inline MainThreadQueue queue_;
};

}  // namespace game
