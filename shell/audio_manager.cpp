/*
 * Turns a sound type into a row of AllAudioTypes and plays that row on a pooled source. Play and
 * PlayRandom differ in how they pick the row, then share PlayRow, which takes an idle item from
 * FreeItem and sets the source up afresh. Stop and IsPlaying search the same pool by the type
 * stored in each item. Volume switches bypass the pool and write decibel parameters on the mixer.
 */
#include "shell/audio_manager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kSilenceDb = AudioMixerGroup::kSilenceDb;
constexpr int kLastAudioType = static_cast<int>(AudioType::StoneFall);

}  // namespace

void AudioManager::Awake() {
    Singleton = this;
}

void AudioManager::Play(AudioType audioType, bool loop, float fade, float pitch) {
    const auto row = std::find_if(AllAudioTypes.begin(), AllAudioTypes.end(),
                                  [&](const auto& entry) { return entry.AudioType == audioType; });
    if (row != AllAudioTypes.end()) PlayRow(*row, loop, fade, pitch);
}

void AudioManager::PlayRandom(AudioType audioType, bool loop) {
    const auto rows = RowsOf(audioType);
    if (!rows.empty()) PlayRow(*rows[Random::Range(0, static_cast<int>(rows.size()))], loop, 0, 1);
}

void AudioManager::PlayGetRandomFromFlags(int group) {
    std::vector<AudioType> types;
    // A value passes when all its bits lie in the group: group 5 admits 0, 1, 4 and 5, as far as
    // the last type reaches. Zero passes for every group, so the list is never empty.
    for (int value = 0; value <= kLastAudioType; ++value)
        if ((value & ~group) == 0) types.push_back(static_cast<AudioType>(value));
    Play(types[Random::Range(0, static_cast<int>(types.size()))]);
}

AudioSource* AudioManager::Play3D(AudioType audioType, bool loop, bool random) {
    const auto rows = RowsOf(audioType);
    if (rows.empty()) return nullptr;
    const SerializableAudioType& row =
        random ? *rows.front() : *rows[Random::Range(0, static_cast<int>(rows.size()))];
    // This source stays outside the pool, so Stop and IsPlaying do not see it; the caller has to
    // start it and manage its object.
    AudioSource* source = NewSource(*GameObject::Create("3DSound"));
    source->clip = row.AudioClip;
    source->volume = row.Volume;
    source->loop = loop;
    source->outputAudioMixerGroup = row.MixerGroup ? row.MixerGroup : Mixer;
    source->spatialBlend = 1.f;
    return source;
}

bool AudioManager::IsPlaying(AudioType audioType) const {
    return std::any_of(_audioPool.begin(), _audioPool.end(), [&](const AudioItem& item) {
        return item.IsActive() && item.AudioType == audioType;
    });
}

void AudioManager::Stop(AudioType audioType, float fade, std::function<void()> callback) {
    // Stays inactive until the first source needs a fade, which is how the code after the loop
    // knows whether there is anything to wait for.
    Sequence fades;
    for (AudioItem& item : _audioPool) {
        if (!item.IsActive() || item.AudioType != audioType) continue;
        // A fade-in still running would push the volume up against the fade-out.
        item.fade.Kill();
        // The completion handler keeps a Ref and tests it, since the source may be gone when the
        // fade ends.
        Ref<AudioSource> source = item.AudioSource;
        if (fade <= 0.f) {
            source->Stop();
            continue;
        }
        if (!fades.IsActive()) fades = Tweens::Sequence();
        // Inserting each fade at time 0 makes them run side by side, so three sources still take
        // `fade` seconds together, not three times that.
        fades.Insert(0.f, FadeTo(*source, 0.f, fade).OnComplete([source] {
            if (source) source->Stop();
        }));
    }
    if (!fades.IsActive()) {
        if (callback) callback();
        return;
    }
    if (callback) fades.OnComplete(std::move(callback));
}

void AudioManager::MuteAllSounds() {
    SetMixerFloat("masterVol", kSilenceDb);
}

void AudioManager::ActivateAllSounds() {
    SetMixerFloat("masterVol", 0.f);
}

void AudioManager::SetAllSoundStatus(bool enable) {
    SetMixerFloat("masterVol", enable ? 0.f : kSilenceDb);
}

void AudioManager::MuteMusicOnly(bool enable) {
    SetMixerFloat("backgroundMasterVol", enable ? static_cast<float>(MusicMaxVolume) : kSilenceDb);
}

void AudioManager::MuteEffectsOnly(bool enable) {
    SetMixerFloat("effectsMasterVol", enable ? static_cast<float>(EffectsMaxVolume) : kSilenceDb);
}

void AudioManager::SetVolumeForAudioTypes(AudioType /*audioType*/, float volume,
                                          float /*fadeDuration*/) {
    SetMixerFloat("backgroundMasterVol", volume);
}

// The pointers refer to elements of AllAudioTypes, so use them before that vector changes.
std::vector<const SerializableAudioType*> AudioManager::RowsOf(AudioType audioType) const {
    std::vector<const SerializableAudioType*> rows;
    for (const SerializableAudioType& row : AllAudioTypes)
        if (row.AudioType == audioType) rows.push_back(&row);
    return rows;
}

void AudioManager::PlayRow(const SerializableAudioType& row, bool loop, float fade, float pitch) {
    if (!row.AudioClip) return;
    AudioItem& item = FreeItem();
    AudioSource& source = *item.AudioSource;
    source.outputAudioMixerGroup = row.MixerGroup ? row.MixerGroup : Mixer;
    source.clip = row.AudioClip;
    // With a fade the source must start silent, or the sound would be heard at full volume before
    // the tween takes hold.
    source.volume = fade > 0.f ? 0.f : row.Volume;
    source.loop = loop;
    source.pitch = pitch;
    item.AudioType = row.AudioType;
    source.Play();
    if (fade > 0.f) item.fade = FadeTo(source, row.Volume, fade);
}

// The returned reference points into the pool vector and holds only until the pool next grows.
AudioItem& AudioManager::FreeItem() {
    auto item = std::find_if(_audioPool.begin(), _audioPool.end(),
                             [](const AudioItem& entry) { return !entry.IsActive(); });
    if (item == _audioPool.end()) item = _audioPool.insert(_audioPool.end(), AudioItem{});
    // A clip shorter than its fade-in leaves the tween running; without this it would go on
    // driving the volume of the next sound.
    item->fade.Kill();
    // Covers both a newly added item and one whose source is gone, since IsActive reports either
    // as free.
    if (!item->AudioSource) item->AudioSource = NewSource(*gameObject());
    return *item;
}

AudioSource* AudioManager::NewSource(GameObject& host) const {
    // Pool sources play only when asked: re-enabling the object must not replay old clips.
    AudioSource* source = host.AddComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

void AudioManager::SetMixerFloat(std::string_view name, float dB) {
    // Without a Mixer group the volume calls do nothing.
    if (AudioMixerGroup* master = Mixer.Get()) master->audioMixer()->SetFloat(name, dB);
}

Tween AudioManager::FadeTo(AudioSource& source, float volume, float seconds) {
    return Tweens::To<float>([&source] { return source.volume; },
                             [&source](float value) { source.volume = value; }, volume, seconds)
        .SetTarget(&source);
}

}  // namespace game
