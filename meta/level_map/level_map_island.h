// LevelMapIsland: one numbered island of the level map. Islands behind the player are drawn as won,
// the island of the level to play is highlighted with its ring, and the path from the last won
// island draws itself in. Islands 5, 7, 10, 13, ... (every third from 7) carry a chest. Every body
// sits a little sunk; the body of the level to play rises out of the row soon after it is drawn.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ChestBehaviour;

class LevelMapIsland : public MonoBehaviour {
public:
    static constexpr float kDotSeconds = 0.2f;
    static constexpr float kDotStagger = 0.05f;
    /// The body's heights, in island units (`HeightUnit` canvas units each).
    static constexpr float kSunkY = -1.5f;
    static constexpr float kRisenY = 2.5f;
    static constexpr float kRiseSeconds = 1.5f;

    Ref<GameObject> Circle;
    std::vector<Ref<Transform>> PathPoints;
    int LevelNumber = 0;
    Ref<Text> LevelNumberText;
    Ref<Image> Body;
    /// Canvas units per island unit.
    float HeightUnit = 1.f;
    const Prefab* Chest = nullptr;

    static bool HasChest(int level) { return level == 5 || (level > 5 && level % 3 == 1); }

    /// Draws the island as level `n` and places its chest; a chest placed for an earlier number
    /// of this (recycled) island is destroyed first.
    void SetLevelNumber(int n);
    ChestBehaviour* chest() const { return ChestBehaviour_.Get(); }

private:
    void PlaceChest(int n);
    void DrawPath(int saved, int n);
    void PlaceBody(bool current);
    /// The stagger of the island's path dots, which its ring and its rise wait out.
    float PathSeconds() const { return static_cast<float>(PathPoints.size()) * kDotStagger; }

    Ref<game::ChestBehaviour> ChestBehaviour_;
};

}  // namespace game
