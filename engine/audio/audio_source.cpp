/*
 * Keeps playback as a position plus the audio-clock time it was taken at, so the current position
 * is worked out on demand. Play and UnPause put the source on the service's list, while Pause and
 * Stop take it off; Advance folds the elapsed time into the stored position. The service pointer
 * is set in Awake, so starting playback relies on Awake having run.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Float frame times summed in double leave tiny residues; a clip this close to its end has ended.
constexpr double kEndTolerance = 1e-6;

}  // namespace

void AudioSource::Awake() {
    service_ = &AudioService::Current();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    AudioClip* played = clip.Get();
    if (!CanPlay("Play", played)) return;
    playing_ = true;
    paused_ = false;
    position_ = 0.0;
    lastDsp_ = service_->dspTime();
    // Copied at the start, so assigning another clip during playback does not move the end of this
    // one.
    length_ = played->length();
    service_->Track(*this);
    Record(AudioPlayKind::Play, *played, std::clamp(volume, 0.f, 1.f), loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot", oneShot)) return;
    // Only the source's volume has an upper limit: volume 2 with scale 1.5 records 1.5.
    Record(AudioPlayKind::OneShot, *oneShot,
           std::clamp(volume, 0.f, 1.f) * std::max(volumeScale, 0.f), false);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    if (service_ != nullptr) service_->Untrack(*this);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    // Must come before the flag is set, because PositionAt returns the stored position unchanged
    // once paused.
    position_ = PositionAt(service_->dspTime());
    paused_ = true;
    service_->Untrack(*this);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Counting from now leaves out the time spent paused.
    lastDsp_ = service_->dspTime();
    service_->Track(*this);
}

bool AudioSource::isPlaying() const {
    // Testing the end here makes this read false as soon as the clip runs out, even before Advance
    // clears the flag.
    return playing_ && !paused_ && !RunOut(PositionAt(service_->dspTime()));
}

float AudioSource::time() const {
    if (!playing_) return 0.f;
    const double position = PositionAt(service_->dspTime());
    if (!loop) return static_cast<float>(std::min(position, double{length_}));
    // Wraps without storing: 5 s into a 2 s loop reads 1. The length test avoids a NaN from fmod
    // by zero.
    return length_ > 0.f ? static_cast<float>(std::fmod(position, double{length_})) : 0.f;
}

bool AudioSource::CanPlay(std::string_view call, const AudioClip* played) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(
            fmt::format("AudioSource.{} on '{}': the source is disabled or its "
                        "object is inactive; enable it before playing.",
                        call, name()));
        return false;
    }
    if (played == nullptr) {
        Debug::LogWarning(fmt::format("AudioSource.{} on '{}': no clip to play; assign one first.",
                                      call, name()));
        return false;
    }
    return true;
}

void AudioSource::Record(AudioPlayKind kind, AudioClip& played, float playVolume, bool looping) {
    const AudioMixerGroup* group = outputAudioMixerGroup.Get();
    AudioPlay play;
    play.kind = kind;
    play.time = Time::realtimeSinceStartupAsDouble();
    play.frame = Time::frameCount();
    play.clipName = played.name();
    play.sourceName = name();
    play.clip = &played;
    play.source = this;
    if (group != nullptr) play.group = group->path();
    play.volume = playVolume;
    play.pitch = pitch;
    play.loop = looping;
    play.effectiveVolume = service_->EffectiveVolume(playVolume, mute, group);
    service_->recorder().Record(std::move(play));
}

double AudioSource::PositionAt(double now) const {
    if (paused_) return position_;
    // From 1 s, half a second at pitch 2 gives 2 s. The present pitch applies to the whole span
    // since the last update.
    return position_ + (now - lastDsp_) * std::max(double{pitch}, 0.0);
}

bool AudioSource::RunOut(double position) const {
    return !loop && position >= length_ - kEndTolerance;
}

bool AudioSource::Advance(double now) {
    position_ = PositionAt(now);
    // Moves together with the position; otherwise the same elapsed time would be counted again
    // next time.
    lastDsp_ = now;
    if (loop) {
        if (length_ > 0.f) position_ = std::fmod(position_, double{length_});
        return true;
    }
    if (!RunOut(position_)) return true;
    playing_ = false;
    position_ = 0.0;
    return false;
}

}  // namespace engine
