// An engine operation that completes over several frames (scene loads, asset unloads).
// `progress` climbs to 0.9 while loading and reaches 1 when done; with `allowSceneActivation`
// false a scene load holds at 0.9. `completed` fires once, on the main thread, when done.
#pragma once

#include "engine/core/event.h"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
};

}  // namespace engine
