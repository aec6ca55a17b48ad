// AudioClip: a sound as scene data describes it: a name, a length and, for the sounds the game
// makes itself, mono PCM samples a front end can play. A clip without samples is silent (headless
// data only: a name, a length and where a front end would load the sound from).
//
// Lifetime: `Create` returns a shared pointer; the clip lives while someone holds it (scene data
// usually registers it with `Resources`, which keeps it for the engine's life). Sources hold clips
// as `Ref<AudioClip>`, so a released clip reads empty there instead of dangling.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioClip final : public Object {
public:
    /// `lengthSeconds` is the length at pitch 1; negative (or NaN) values are taken as 0. `path` is
    /// for a front end that plays real sounds (empty: none).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             std::string path = {});

    const std::string& name() const { return name_; }
    /// Seconds at pitch 1.
    float length() const { return length_; }
    const std::string& path() const { return path_; }

    /// A clip of mono samples (-1..1) at `frequency` per second (at least 1); its length follows.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency);
    /// Mono samples; nullptr for a clip without any. Shared so a player can keep them for as long
    /// as it plays them, whatever happens to the clip.
    const std::shared_ptr<const std::vector<float>>& samples() const { return samples_; }
    /// Samples per second; 0 without samples.
    int frequency() const { return frequency_; }

private:
    AudioClip(std::string name, float lengthSeconds, std::string path);

    std::string name_;
    float length_;
    std::string path_;
    std::shared_ptr<const std::vector<float>> samples_;
    int frequency_ = 0;
};

}  // namespace engine
