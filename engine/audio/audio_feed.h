// AudioFeed: brings the engine's audio state to a SoundMixer, on the main thread.
//
// Every play the audio service records becomes a voice: `Play` replaces the source's main voice,
// `PlayOneShot` adds one beside it. Once a frame `Update` (called under the output's lock)
// refreshes every voice from its source: gain = volume (× the one-shot's scale) × the mixer group's
// gain, 0 when muted; the listener volume is the mixer's master gain and a paused listener pauses
// it. A main voice follows its source's pitch and loop, holds silent while it is paused and stops
// when the source stops; a one-shot keeps the pitch it started with and plays out even after its
// source is gone. Clips without samples play nothing; when every slot is busy a new sound is
// dropped.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/ref.h"

namespace engine {

class AudioService;

class AudioFeed {
public:
    /// `service` must outlive the feed.
    explicit AudioFeed(AudioService& service);
    ~AudioFeed();
    AudioFeed(const AudioFeed&) = delete;
    AudioFeed& operator=(const AudioFeed&) = delete;

    /// Applies the plays since the last call and refreshes every voice; `mixer` must not mix
    /// meanwhile.
    void Update(SoundMixer& mixer);

private:
    struct Slot {
        Ref<AudioSource> source;
        std::shared_ptr<const std::vector<float>> samples;  // to play from the next Update
        // What the mixer reads; only changed under the output's lock, in Update.
        std::shared_ptr<const std::vector<float>> playing;
        int rate = 1;
        float scale = 1.f;
        bool oneShot = false;
        bool used = false;
        bool started = false;  // handed to the mixer
        float pitch = 1.f;
        float gain = 0.f;
    };

    void OnPlay(const AudioPlay& play);
    Slot* FreeSlot();
    /// False when the slot's sound is over.
    bool Refresh(Slot& slot);

    AudioService& service_;
    std::array<Slot, SoundMixer::kVoices> slots_{};
    std::vector<std::size_t> started_;  // slots to (re)start at the next Update
};

}  // namespace engine
