// AudioMixer: named groups and exposed float parameters, in dB.
//
// Scene data builds a mixer once: `AddGroup` for the buses ("Master", then "Master/Music"...),
// `ExposeParameter` for what game code may change ("MusicVolume"), optionally bound to a group's
// volume. Game code then calls `SetFloat` / `GetFloat` / `ClearFloat`; unknown names are refused
// and change nothing. Values are in dB and not clamped; at or below -80 dB a bound group is silent.
//
// Lifetime: `Create` returns a shared pointer (keep it, e.g. in `Resources`); the groups live as
// long as the mixer. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "engine/core/object.h"

namespace engine {

class AudioMixer final : public Object {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }

    /// A new group under `parent` (nullptr: a root), which must belong to this mixer. The pointer
    /// stays valid while the mixer lives.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    /// Exposes `name` with `defaultDb`; with `volumeOf` the parameter is that group's volume.
    /// Exposing a name again replaces it.
    void ExposeParameter(std::string name, float defaultDb, AudioMixerGroup* volumeOf = nullptr);

    /// False (and nothing changes) when `name` is not exposed.
    bool SetFloat(std::string_view name, float dB);
    /// False (and `dB` untouched) when `name` is not exposed.
    bool GetFloat(std::string_view name, float& dB) const;
    /// Back to the exposed default; false when `name` is not exposed.
    bool ClearFloat(std::string_view name);

    /// Groups whose path contains `subPath` as whole segments ("SFX" finds "Master/SFX" and
    /// "Master/SFX/Hits"), in the order they were added; an empty path finds every group.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

private:
    struct Parameter {
        std::string name;
        float defaultDb;
        float valueDb;
        AudioMixerGroup* group;
    };

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    static void Apply(Parameter& parameter, float dB);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
