// The revive screen of the `Game` scene: a dimmed full-screen panel with the countdown number, the
// rewarded-video button (its video icon, and the spinner while no video is ready) and the
// no-thanks button, above the HUD. Hidden until the hero falls.
#pragma once

namespace game {
class ReviveControlle;
}

namespace scenes {

game::ReviveControlle* BuildReviveScreen();

}  // namespace scenes
