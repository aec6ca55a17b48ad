// AudioClip: a sound as scene data describes it. Headless there are no samples, only a name, a
// length and where a front end would load the sound from.
//
// Lifetime: `Create` returns a shared pointer; the clip lives while someone holds it (scene data
// usually registers it with `Resources`, which keeps it for the engine's life). Sources hold clips
// as `Ref<AudioClip>`, so a released clip reads empty there instead of dangling.
#pragma once

#include <memory>
#include <string>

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

private:
    AudioClip(std::string name, float lengthSeconds, std::string path);

    std::string name_;
    float length_;
    std::string path_;
};

}  // namespace engine
