/*
 * Holds no state itself: the switch and the recorder belong to the current audio service, and Play
 * checks the switch before stamping the haptic with real time and frame.
 */
#include "engine/audio/haptics.h"

#include "engine/audio/audio_service.h"
#include "engine/core/time.h"

namespace engine {

bool Haptics::enabled() {
    return AudioService::Current().hapticsEnabled();
}

void Haptics::SetEnabled(bool enabled) {
    AudioService::Current().SetHapticsEnabled(enabled);
}

void Haptics::Play(HapticType type) {
    AudioService& service = AudioService::Current();
    if (!service.hapticsEnabled()) return;
    service.recorder().Record(
        HapticPlay{type, Time::realtimeSinceStartupAsDouble(), Time::frameCount()});
}

}  // namespace engine
