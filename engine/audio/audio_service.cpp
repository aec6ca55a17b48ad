/*
 * Runs the audio clock and the list of playing sources. Once a frame, in LateUpdate, each tracked
 * source is advanced to the current clock time and dropped from the list when it reports that it
 * is done.
 */
#include "engine/audio/audio_service.h"

#include <algorithm>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Enough for a busy scene without growing the list mid-match.
constexpr std::size_t kPlayingReserve = 64;

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

}  // namespace

AudioService::AudioService(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(FramePhase::LateUpdate, [this] { Advance(); })) {
    playing_.reserve(kPlayingReserve);
}

AudioService::~AudioService() {
    engine_.RemoveHook(hook_);
}

AudioService& AudioService::Current() {
    return Engine::Instance().Service<AudioService>();
}

// Real time minus all time spent paused. Paused at 10 s and resumed at 13 s, the clock stays at 10
// meanwhile, and reads 12 at real time 15.
double AudioService::dspTime() const {
    const double now = paused_ ? pausedAt_ : Time::realtimeSinceStartupAsDouble();
    return now - pausedTotal_;
}

void AudioService::SetListenerVolume(float volume) {
    listenerVolume_ = Clamp01(volume);
}

void AudioService::SetListenerPaused(bool paused) {
    // A repeated pause would move `pausedAt_` forward and lose the time already paused; a repeated
    // unpause would add the same pause again.
    if (paused == paused_) return;
    const double now = Time::realtimeSinceStartupAsDouble();
    if (paused)
        pausedAt_ = now;
    else
        pausedTotal_ += now - pausedAt_;
    paused_ = paused;
}

float AudioService::EffectiveVolume(float volume, bool mute, const AudioMixerGroup* group) const {
    if (mute) return 0.f;
    return Clamp01(volume) * listenerVolume_ * (group ? group->Gain() : 1.f);
}

void AudioService::Track(AudioSource& source) {
    if (source.playingSlot_ >= 0) return;
    source.playingSlot_ = static_cast<int>(playing_.size());
    playing_.push_back(&source);
}

// Constant-time removal: the last source takes the freed place, so untracking A in [A, B, C]
// leaves [C, B]. Order is not kept.
void AudioService::Untrack(AudioSource& source) {
    if (source.playingSlot_ < 0) return;
    AudioSource* last = playing_.back();
    playing_[static_cast<std::size_t>(source.playingSlot_)] = last;
    last->playingSlot_ = source.playingSlot_;
    playing_.pop_back();
    // Must come last: when the source is itself the last entry, the swap above writes its old slot
    // back.
    source.playingSlot_ = -1;
}

void AudioService::Advance() {
    const double now = dspTime();
    // Backwards, so the swap-remove of Untrack only moves entries already visited.
    for (std::size_t i = playing_.size(); i-- > 0;)
        if (!playing_[i]->Advance(now)) Untrack(*playing_[i]);
}

}  // namespace engine
