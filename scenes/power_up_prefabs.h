// The power-up scene data: the pick-up catalogue with one template per kind, each a distinct shape
// and colour spinning over its spot (health a red cross, speed a yellow arrow, shield a blue
// disc, adder an orange brick, magnet a purple horseshoe, double two green bricks, cloud a grey
// puff, meteor a dark red rock, snail a brown shell, question a pad with a push button and a
// yellow marker), and the spawner's containers and intervals.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class CollectableManagerNew;
enum class Collectabletype;
}  // namespace game

namespace scenes {

class PowerUpPrefabs {
public:
    /// Seconds between attempts of the plain spawner and of the `Update` spawner.
    static constexpr float kSpawnTime = 6.f;
    static constexpr float kSpawnTimeUpdate = 5.f;
    /// Life of an uncollected pick-up.
    static constexpr float kDespawnSeconds = 12.f;

    /// The catalogue object "CollectableManager" with the ten templates.
    static void BuildCatalogue(engine::Transform* parent = nullptr);
    /// A pick-up of `type` under `parent`, built as the catalogue's template.
    static engine::GameObject* MakePickUp(engine::Transform* parent, game::Collectabletype type);
    /// One container per kind for both variants, and the intervals.
    static void FillSpawner(game::CollectableManagerNew& spawner);
};

}  // namespace scenes
