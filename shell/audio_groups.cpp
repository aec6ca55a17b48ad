/*
 * Plays gameplay one-shots on sources that are looked up lazily, and the button click on this
 * object's own source. Resolve writes what it finds back into the field, so the search for the
 * hero ends once it succeeds.
 */
#include "shell/audio_groups.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace game {

void AudioGroups::Awake() {
    singleton = this;
}

void AudioGroups::PlayStoneDropClip(bool /*rndPitch*/, float /*volume*/) {
    PlayOneShot(Resolve(StoneAudioSource), StoneCollectClip.Get(), Random::Range(2.1f, 2.3f), 0.3f);
}

void AudioGroups::PlayStoneCollectClip(bool rndPitch, float volume) {
    const float pitch = rndPitch ? Random::Range(1.6f, 1.8f) : 1.f;
    PlayOneShot(Resolve(StoneAudioSource), StoneCollectClip.Get(), pitch, volume);
}

void AudioGroups::PlayCastleUpgrade(int castleLevel) {
    // Level 2 plays at pitch 1, level 4 at 1.1.
    PlayOneShot(Resolve(CastleAudioSource), CastLeUpgrade.Get(),
                0.9f + 0.05f * static_cast<float>(castleLevel), 0.6f);
}

void AudioGroups::PlayPlayerHit() {
    // The pick below needs at least one clip to index.
    if (FleshClips.empty()) return;
    AudioClip* clip = FleshClips[Random::Range(0, static_cast<int>(FleshClips.size()))].Get();
    PlayOneShot(Resolve(FleshAudioSource), clip, 1.f, 0.4f);
}

void AudioGroups::PlayButton(float volume) {
    auto* own = GetComponent<AudioSource>();
    if (own != nullptr && Button) own->PlayOneShot(Button.Get(), volume);
}

AudioSource* AudioGroups::Resolve(Ref<AudioSource>& field) {
    if (!field)
        if (GameObject* hero = GameObject::FindWithTag("Player"))
            field = hero->GetComponent<AudioSource>();
    return field.Get();
}

void AudioGroups::PlayOneShot(AudioSource* source, AudioClip* clip, float pitch, float volume) {
    if (source == nullptr || clip == nullptr) return;
    // Pitch belongs to the source, not to the shot, so it is set on each call; otherwise a sound
    // would inherit the previous one's pitch.
    source->pitch = pitch;
    source->PlayOneShot(clip, volume);
}

}  // namespace game
