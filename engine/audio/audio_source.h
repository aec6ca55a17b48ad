// AudioSource: plays clips from a game object. Headless it keeps the playback state and records
// every play with the audio service; a front end may turn the records into sound.
//
// Timing runs on the audio clock (see audio_service.h): real time, not scaled time, frozen while
// the listener is paused. A clip of length L at pitch p lasts L / p; a source stays playing until
// its clip has run out, or until Stop when it loops. A pitch change applies from the next frame;
// negative pitches are taken as 0 (no reverse playback, the clip holds still).
//
// Playing needs the source enabled on an active object (else a warning and nothing plays).
// Disabling the source or its object stops it; enabling it again plays `clip` when `playOnAwake`
// is set. One-shots are recorded but do not touch `isPlaying` or `time` of the main clip.
// Changing `clip` while playing takes effect at the next Play.
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_recorder.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class AudioService;

class AudioSource final : public Behaviour {
public:
    Ref<AudioClip> clip;
    /// 0..1; values outside are clamped when played.
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    /// A muted source still plays (and is recorded) at effective volume 0.
    bool mute = false;
    bool playOnAwake = true;
    /// 0 = 2D, 1 = fully 3D; kept for a front end, it does not change the recorded volume.
    float spatialBlend = 0.f;
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    /// Starts `clip` from the beginning (restarts it when already playing).
    void Play();
    /// Plays `oneShot` once at `volume` × `volumeScale` (negative scales count as 0) alongside
    /// whatever this source is playing.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.f);
    /// Stops the main clip and rewinds it.
    void Stop();
    /// Holds the main clip where it is; `isPlaying` reads false until UnPause.
    void Pause();
    void UnPause();

    bool isPlaying() const;
    /// Paused (by Pause) and waiting for UnPause.
    bool isPaused() const { return playing_ && paused_; }
    /// Position in the main clip, seconds (0..clip length); 0 when stopped.
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioService;

    bool CanPlay(std::string_view call, const AudioClip* played) const;
    void Record(AudioPlayKind kind, AudioClip& played, float playVolume, bool looping);
    /// Unwrapped position at audio-clock time `now`.
    double PositionAt(double now) const;
    bool RunOut(double position) const;
    /// Brings the position forward to `now`; false once the clip has run out.
    bool Advance(double now);

    AudioService* service_ = nullptr;  // the engine's, set in Awake; outlives every component
    bool playing_ = false;             // started and not stopped or run out (paused included)
    bool paused_ = false;
    double position_ = 0.0;  // seconds into the clip at `lastDsp_`
    double lastDsp_ = 0.0;
    float length_ = 0.f;    // of the clip being played
    int playingSlot_ = -1;  // index in the service's playing list, -1 when off it
};

}  // namespace engine
