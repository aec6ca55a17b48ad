// The `Game` scene's camera rig: a brain on the main camera, the gameplay virtual camera (inactive
// until the kick-off, with the shake on it) and the camera manager with its framing tables.
//
// The gameplay camera looks down at 50 degrees from behind the hero (the arena's -z side) and
// frames 42 units out with one castle at level 1, 4 more per castle level or castle: near enough
// to follow the hero, far enough that its whole attack circle is on screen (fighters only throw
// at what the player can see). The `NewCamera` cohort keeps the manager's own table. Its noise
// is a soft rumble that is silent until a hit raises the shake's amplitude.
#pragma once

#include <array>

namespace engine {
class Camera;
}

namespace game {
class CameraManager;
}

namespace scenes {

class CameraRig {
public:
    static constexpr float kPitch = 50.f;
    static constexpr std::array<float, 6> kDistances{42.f, 46.f, 50.f, 54.f, 58.f, 62.f};

    /// The rig over `main`, the scene's main camera.
    static game::CameraManager* Build(engine::Camera& main);
};

}  // namespace scenes
