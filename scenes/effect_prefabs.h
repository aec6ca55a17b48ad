// The `Game` scene's effect pools: the templates the effect pool (`SimplePool`) is filled with at
// match start, listed on the scene's `PoolSystem`. Row 0 is the arrow, which the bows read.
#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// The `PoolSystem` object under `parent`, with its rows.
void MakePoolSystem(engine::Transform* parent);

}  // namespace scenes
