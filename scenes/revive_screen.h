// The revive screen of the `Game` scene: a dimmed full-screen panel with the countdown number, the
// rewarded-video button (its video icon, and the spinner while no video is ready) and the
// no-thanks button, over the HUD. Hidden until the hero falls.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class ReviveControlle;
}

namespace scenes {

/// Builds the screen as the last child of the HUD canvas `hud`.
game::ReviveControlle* BuildReviveScreen(engine::Transform* hud);

}  // namespace scenes
