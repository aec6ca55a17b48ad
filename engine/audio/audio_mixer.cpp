/*
 * Keeps a mixer's groups and its named dB parameters, and pushes parameter values into the groups
 * they are bound to. ExposeParameter, SetFloat and ClearFloat all end in Apply, so a bound group's
 * volume follows its parameter at once. Lookups are linear and match the exact name.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    assert((parent == nullptr || parent->audioMixer() == this) &&
           "AudioMixer::AddGroup: the parent belongs to another mixer; add the group there.");
    // Each group is allocated on its own, so the returned pointer and the children's parent
    // pointers survive when the vector grows.
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent)));
    return groups_.back().get();
}

void AudioMixer::ExposeParameter(std::string name, float defaultDb, AudioMixerGroup* volumeOf) {
    assert((volumeOf == nullptr || volumeOf->audioMixer() == this) &&
           "AudioMixer::ExposeParameter: the group belongs to another mixer.");
    Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) parameter = &parameters_.emplace_back();
    *parameter = Parameter{std::move(name), defaultDb, defaultDb, volumeOf};
    // Applying the default right away sets the bound group to it, even before game code calls
    // SetFloat.
    Apply(*parameter, defaultDb);
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    Apply(*parameter, dB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    dB = parameter->valueDb;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    Apply(*parameter, parameter->defaultDb);
    return true;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    // Framing both sides with '/' makes "SFX" match the segment, not "SFXLoud".
    const std::string needle = "/" + std::string(subPath) + "/";
    // A path of several segments works too: "SFX/Hits" becomes "/SFX/Hits/", which occurs in
    // "/Master/SFX/Hits/". An empty path needs its own test, as its needle "//" would not match
    // such paths.
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : groups_)
        if (subPath.empty() || ("/" + group->path() + "/").find(needle) != std::string::npos)
            found.push_back(group.get());
    return found;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [name](const Parameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    // `as_const` selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because `this` is not const here.
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name));
}

void AudioMixer::Apply(Parameter& parameter, float dB) {
    parameter.valueDb = dB;
    // A parameter without a group just stores its value for GetFloat to return.
    if (parameter.group != nullptr) parameter.group->volumeDb_ = dB;
}

}  // namespace engine
