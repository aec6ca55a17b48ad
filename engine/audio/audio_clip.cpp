#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds,
                                             std::string path) {
    // The constructor is private so every clip is shared-owned; make_shared cannot reach it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), lengthSeconds, std::move(path)));
}

AudioClip::AudioClip(std::string name, float lengthSeconds, std::string path)
    : name_(std::move(name)),
      length_(lengthSeconds > 0.f ? lengthSeconds : 0.f),
      path_(std::move(path)) {}

}  // namespace engine
