/*
 * Builds clips either from a stated length or from PCM samples, whose count and rate give the
 * length.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds,
                                             std::string path) {
    // The constructor is private so every clip is shared-owned; make_shared cannot reach it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), lengthSeconds, std::move(path)));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int frequency) {
    // Keeps the division below away from zero; 22050 samples at 44100 per second give 0.5 s.
    frequency = std::max(frequency, 1);
    const float length = static_cast<float>(samples.size()) / static_cast<float>(frequency);
    std::shared_ptr<AudioClip> clip = Create(std::move(name), length);
    clip->samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
    clip->frequency_ = frequency;
    return clip;
}

// Any comparison with NaN is false, so testing for `> 0` sends NaN to 0 along with the negatives.
AudioClip::AudioClip(std::string name, float lengthSeconds, std::string path)
    : name_(std::move(name)),
      length_(lengthSeconds > 0.f ? lengthSeconds : 0.f),
      path_(std::move(path)) {}

}  // namespace engine
