// AudioMixerGroup: one bus of an AudioMixer, which owns it.
//
// A group's volume is in dB (0 = unchanged) and is set through the mixer's exposed parameter bound
// to it; the gain a source hears is the product over the group and its ancestors. Lifetime: the
// group dies with its mixer; hold it as `Ref<AudioMixerGroup>` across frames.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    /// At or below this a group is silent (the mixer's floor).
    static constexpr float kSilenceDb = -80.f;

    const std::string& name() const { return name_; }
    /// Names from the root down, joined by '/' ("Master/SFX").
    const std::string& path() const { return path_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer* audioMixer() const { return &mixer_; }

    float volumeDb() const { return volumeDb_; }
    /// Linear gain of this group and its ancestors, 0..; 0 when any of them is at the floor.
    float Gain() const;

private:
    friend class AudioMixer;

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

    AudioMixer& mixer_;
    std::string name_;
    std::string path_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.f;
};

}  // namespace engine
