// A first-in first-out queue of callbacks that any thread may fill and the main thread drains.
// `Drain` runs only what was queued before it began; callbacks queued while draining wait for the
// next drain. Each callback runs inside the exception guard.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Enqueue(std::function<void()> callback);
    void Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
