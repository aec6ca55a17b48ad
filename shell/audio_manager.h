// AudioManager: plays the typed sounds (`AudioType`) that scene data maps to clips in
// `AllAudioTypes`, on a pool of audio sources on its own object that grows by one source whenever
// all are busy; sources are never removed. It also owns the mixer's volume parameters
// ("masterVol", "effectsMasterVol", "backgroundMasterVol", in dB, -80 for silence), set on the
// mixer of the `Mixer` group.
//
// The player's sound setting does not pass through here: settings screens switch the listener
// volume. A type without a row, or a row without a clip, plays nothing. Fades run on scaled game
// time, as tweens with the default ease.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/audio_type.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "shell/audio_item.h"
#include "shell/serializable_audio_type.h"

namespace game {

class AudioManager : public Behaviour {
public:
    static inline SingletonSlot<AudioManager> Singleton;

    std::vector<AudioItem> _audioPool;
    std::vector<SerializableAudioType> AllAudioTypes;
    /// The master group: rows without a group play through it, and its mixer holds the
    /// volume parameters.
    Ref<AudioMixerGroup> Mixer;
    Ref<AudioMixerGroup> EffectsMixer;
    Ref<AudioMixerGroup> BackgroundMixer;
    /// dB of the background and effects parameters when switched on.
    int MusicMaxVolume = 6;
    int EffectsMaxVolume = 0;

    void Awake() override;

    /// Plays the first row of `audioType` on a free pool source; with `fade` > 0 its volume rises
    /// from 0 to the row's over `fade` seconds.
    void Play(AudioType audioType, bool loop = false, float fade = 0.f, float pitch = 1.f);
    /// A row of `audioType` chosen uniformly, at pitch 1 without fade.
    void PlayRandom(AudioType audioType, bool loop = false);
    /// A uniformly chosen type among those whose value has no bit outside `group`.
    void PlayGetRandomFromFlags(int group);
    /// A new scene object "3DSound" with a fully spatial source set up for a row of the type (the
    /// first row when `random` is true, a uniformly chosen one when false), not playing. nullptr
    /// when the type has no row.
    AudioSource* Play3D(AudioType audioType, bool loop, bool random);
    /// True when a playing pool source last played `audioType`.
    bool IsPlaying(AudioType audioType) const;
    /// Stops every playing source of the type, at once or (with `fade` > 0) after fading them all
    /// out together over `fade` seconds in one sequence; `callback` runs when they are all
    /// stopped (at once when none fades).
    void Stop(AudioType audioType, float fade = 0.f, std::function<void()> callback = {});

    void MuteAllSounds();
    void ActivateAllSounds();
    void SetAllSoundStatus(bool enable);
    void MuteMusicOnly(bool enable);
    void MuteEffectsOnly(bool enable);
    /// Sets the background parameter to `volume` dB; the type and the duration are not used.
    void SetVolumeForAudioTypes(AudioType audioType, float volume, float fadeDuration);

private:
    std::vector<const SerializableAudioType*> RowsOf(AudioType audioType) const;
    void PlayRow(const SerializableAudioType& row, bool loop, float fade, float pitch);
    AudioItem& FreeItem();
    AudioSource* NewSource(GameObject& host) const;
    void SetMixerFloat(std::string_view name, float dB);
    static Tween FadeTo(AudioSource& source, float volume, float seconds);
};

}  // namespace game
