// The `Game` scene's sound: the mixer with its three volume parameters, a placeholder clip for
// every typed sound and every one-shot, the typed-sound player (`AudioManager`) and the one-shot
// player (`AudioGroups`), whose empty sources fall back to the hero's.
#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// Registers the mixer and clips (once) and builds both players under `parent`.
void MakeGameAudio(engine::Transform* parent);

}  // namespace scenes
