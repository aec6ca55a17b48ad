/*
 * Forwards the static listener settings to the running engine's AudioService, which holds the
 * state, so no AudioListener instance is needed to read or change them.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_service.h"

namespace engine {

float AudioListener::volume() {
    return AudioService::Current().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioService::Current().SetListenerVolume(volume);
}

bool AudioListener::pause() {
    return AudioService::Current().listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioService::Current().SetListenerPaused(paused);
}

}  // namespace engine
