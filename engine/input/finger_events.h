// Finger-down and finger-up events, raised from the primary pointer in the input phase of the
// frame the input service sees the press or the release.
//
// The events are static so game code can subscribe without a reference to anything; the input
// service clears them when its engine goes, so no handler outlives the engine it was added under.
#pragma once

#include "engine/core/event.h"
#include "engine/input/finger.h"

namespace engine {

class FingerEvents {
public:
    static inline Event<const Finger&> OnFingerDown;
    static inline Event<const Finger&> OnFingerUp;
};

}  // namespace engine
