// Haptics: short vibrations, behind one switch (the game's settings toggle it).
//
// Headless a haptic is only recorded with the audio service's recorder (a device front end would
// vibrate on `AudioRecorder::OnHaptic`). While disabled, `Play` does nothing at all, not even
// record. The switch is the running engine's and starts on.
#pragma once

#include "engine/audio/haptic_type.h"

namespace engine {

class Haptics {
public:
    static bool enabled();
    static void SetEnabled(bool enabled);
    static void Play(HapticType type);
};

}  // namespace engine
