// AudioListener: the ears of the scene, usually on the main camera.
//
// Its statics are the running engine's listener settings: `volume` (0..1) scales everything heard
// and `pause` freezes the audio clock, so playing sources hold their positions until unpaused
// (plays asked for meanwhile are still recorded). Both reset with each engine.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    static float volume();
    /// Clamped to 0..1.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
