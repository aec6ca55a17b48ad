/*
 * Builds a group's path from its parent's when it is created, and computes its linear gain by
 * walking up to the root.
 */
#include "engine/audio/audio_mixer_group.h"

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(mixer),
      name_(std::move(name)),
      path_(parent ? parent->path() + "/" + name_ : name_),
      parent_(parent) {}

float AudioMixerGroup::Gain() const {
    float gain = 1.f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        // The floor is tested per group, not on the sum: -50 dB under -50 dB still gives 0.00001,
        // not 0.
        if (group->volumeDb_ <= kSilenceDb) return 0.f;
        gain *= std::pow(10.f, group->volumeDb_ / 20.f);
    }
    return gain;
}

}  // namespace engine
