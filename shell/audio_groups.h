// AudioGroups: the fixed one-shot gameplay sounds (bricks landing and collected, castle upgrades,
// the hero being hit) and the menu button click. One-shots overlap whatever their source plays.
//
// A source field left empty by scene data is filled, on first use, with the audio source of the
// hero (the active object tagged "Player"); while there is none the sound is skipped and the
// search repeats on the next call. A missing clip or an empty `FleshClips` skips the sound too.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class AudioGroups : public MonoBehaviour {
public:
    static inline SingletonSlot<AudioGroups> singleton;

    Ref<AudioSource> StoneAudioSource;
    Ref<AudioSource> CastleAudioSource;
    Ref<AudioSource> FleshAudioSource;
    Ref<AudioClip> StoneCollectClip;
    Ref<AudioClip> CastLeUpgrade;
    Ref<AudioClip> Button;
    std::vector<Ref<AudioClip>> FleshClips;

    void Awake() override;

    /// Always a random pitch in [2.1, 2.3] at volume 0.3, whatever the arguments.
    void PlayStoneDropClip(bool rndPitch, float volume);
    /// Pitch random in [1.6, 1.8] with `rndPitch`, else 1.
    void PlayStoneCollectClip(bool rndPitch, float volume);
    /// Pitch 0.9 + 0.05 per castle level, volume 0.6.
    void PlayCastleUpgrade(int castleLevel);
    /// A flesh clip chosen uniformly, pitch 1, volume 0.4.
    void PlayPlayerHit();
    /// On this object's own audio source.
    void PlayButton(float volume);

private:
    static AudioSource* Resolve(Ref<AudioSource>& field);
    static void PlayOneShot(AudioSource* source, AudioClip* clip, float pitch, float volume);
};

}  // namespace game
