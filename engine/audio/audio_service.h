// AudioService: the current engine's audio state behind AudioSource, AudioListener and Haptics.
//
// There is no sound device headless: the service keeps the listener settings, the haptics switch,
// the recorder of everything played, and the list of playing sources. Only playing sources are on
// that list; once a frame (LateUpdate phase) it brings their positions forward on the audio clock
// and drops those whose clip has run out.
//
// The audio clock is real time since start-up with listener pauses taken out: like a DSP clock it
// ignores the time scale. Made on first use with the engine; main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_recorder.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSource;
class AudioMixerGroup;

class AudioService final : public EngineService {
public:
    explicit AudioService(Engine& engine);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    /// The running engine's service (made on first use).
    static AudioService& Current();

    AudioRecorder& recorder() { return recorder_; }

    /// Seconds; frozen while the listener is paused.
    double dspTime() const;

    float listenerVolume() const { return listenerVolume_; }
    /// Clamped to 0..1.
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return paused_; }
    void SetListenerPaused(bool paused);

    bool hapticsEnabled() const { return hapticsEnabled_; }
    void SetHapticsEnabled(bool enabled) { hapticsEnabled_ = enabled; }

    /// `volume` (clamped to 0..1) as the listener hears it through `group` (nullptr: none).
    float EffectiveVolume(float volume, bool mute, const AudioMixerGroup* group) const;

    /// Sources currently on the playing list.
    std::size_t playingCount() const { return playing_.size(); }

    // Used by AudioSource: a source is on the list from Play / UnPause until it stops.
    void Track(AudioSource& source);
    void Untrack(AudioSource& source);

private:
    void Advance();

    Engine& engine_;
    int hook_ = 0;
    AudioRecorder recorder_;
    std::vector<AudioSource*> playing_;
    float listenerVolume_ = 1.f;
    bool paused_ = false;
    double pausedAt_ = 0.0;
    double pausedTotal_ = 0.0;
    bool hapticsEnabled_ = true;
};

}  // namespace engine
