// WorldGenerator: a level-design tool for laying out a grid by hand. The cursor image follows the
// pointer; a right click on a grid cell places the first template there (turned a quarter about
// the vertical), the key D places the second, each with a puff of `Particle` and the button
// sound; the space key hides the cursor and shows every layer for a clean look at the result.
#pragma once

#include <array>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/rect_transform.h"
#include "shell/audio_manager.h"

namespace game {

class WorldGenerator : public MonoBehaviour {
public:
    static constexpr float kRayLength = 1000.f;
    static constexpr float kFirstHeight = 0.7197212f;
    static constexpr float kSecondHeight = 0.67f;
    static constexpr float kParticleHeight = 0.83f;

    Ref<AudioManager> audiomanager;
    LayerMask GridLayer;
    /// The two placeable templates; they must live for the run.
    std::array<const Prefab*, 2> prefabs{};
    int index = 0;
    Ref<RectTransform> cursor;
    LayerMask everything;
    const Prefab* Particle = nullptr;

    void Update() override;

private:
    /// Places `prefabs[which]` on the grid cell under the pointer, if there is one.
    void PlaceOnCell(int which, float height, float turn) const;
};

}  // namespace game
