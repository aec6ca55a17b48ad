// LevelGenerator: a level-design tool that lays out a colour-sorting board when it is created: an
// n x n grid of cells `offset` apart around the origin (n = 2 x levelType + 3) on a platform
// scaled to fit; every cell but the middle one holds a ball of one of n - 1 colours, n + 1 balls
// of each, in random order. The key A paints each cell's marker in its ball's colour (white for
// the empty middle).
#pragma once

#include <memory>
#include <vector>

#include "arena/decor/ball.h"
#include "arena/decor/place_holder.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace game {

class LevelGenerator : public MonoBehaviour {
public:
    enum class LevelType { _3x3 = 0, _5x5, _7x7, _9x9, _11x11, _13x13, _15x15 };

    LevelType levelType = LevelType::_3x3;
    /// One per colour slot; at least n - 1 of them.
    std::vector<Color> colors;
    int offset = 4;
    Ref<Transform> Platform;
    /// The ball template: a `Ball` and its renderer, its first child the cell marker.
    const Prefab* Spawn = nullptr;
    int boundX = 0;
    /// [column][row], x then z.
    std::vector<std::vector<std::shared_ptr<PlaceHolder>>> BallPlaceHolders;

    /// The side of the board.
    int Side() const { return 2 * static_cast<int>(levelType) + 3; }

    void Awake() override;
    void Update() override;

    /// The cell under `point`; nullptr outside the board.
    std::shared_ptr<PlaceHolder> GetPlaceHolder(const Vector3& point) const;

private:
    void Build();
    /// A colour slot drawn from those not yet full.
    static int DrawSlot(std::vector<int>& left);
    void LinkNeighbours();
    /// `renderer` in `ball`'s colour, white without a ball.
    void Paint(Renderer* renderer, const Ball* ball) const;
    void PaintMarkers() const;
};

}  // namespace game
