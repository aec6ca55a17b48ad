// SceneRequireMethod: one step a scene load behind the loading view waits for. Its routine sets
// `IsDone` when it has finished; `PercentageValue` is its share of the progress.
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"
#include "engine/core/routine.h"

namespace game {

struct SceneRequireMethod {
    int PercentageValue = 0;
    /// Makes the step's routine; the routine sets `IsDone` through the step it is given.
    std::function<Routine(SceneRequireMethod&)> Callback;
    std::string Title;
    bool IsDone = false;
};

}  // namespace game
