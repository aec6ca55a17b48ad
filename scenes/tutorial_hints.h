// The tutorial level's own scene data: its controller, the guide arrows (over the first pile for
// collecting, over the home castle for pouring), the instruction line, and the two cut-away
// cameras that frame the home castle and the enemy's.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class Enemy;
class Level;
class TutorialController;
}  // namespace game

namespace scenes {

/// Adds the tutorial to a level built under `root`; `enemy` is the one it brings in.
game::TutorialController* BuildTutorial(game::Level& level, game::Enemy& enemy,
                                        engine::Transform* root);

}  // namespace scenes
