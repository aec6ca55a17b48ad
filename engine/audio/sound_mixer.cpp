/*
 * Each Mix call clears the output, lets the active voices add themselves at their own resampling
 * steps, and passes the sum through a limiter whose gain carries over from one block to the next.
 * Start, Set and SetMaster only write values that the next Mix reads. Mix itself moves the voices'
 * positions and switches off those that run out.
 */
#include "engine/audio/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At 48000 frames per second `release_` is 1 - exp(-1 / 9600), about 0.0001.
SoundMixer::SoundMixer(int outputRate)
    : outputRate_(std::max(outputRate, 1)),
      release_(1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(outputRate_)))) {}

double SoundMixer::Step(int clipRate, float pitch) const {
    // The negated test also catches a NaN pitch, which would otherwise spoil the position.
    if (!(pitch > 0.f)) return 0.0;
    return static_cast<double>(pitch) * clipRate / outputRate_;
}

void SoundMixer::Start(std::size_t slot, const float* samples, std::size_t count, int clipRate,
                       float pitch, float gain, bool loop) {
    Voice& voice = voices_[slot];
    voice.samples = samples;
    voice.count = count;
    voice.clipRate = std::max(clipRate, 1);
    voice.position = 0.0;
    // An empty clip never turns active, so MixVoice can read `samples[index]` and take fmod by
    // `end` without meeting a zero count.
    voice.active = samples != nullptr && count > 0;
    Set(slot, pitch, gain, loop);
}

void SoundMixer::Set(std::size_t slot, float pitch, float gain, bool loop) {
    Voice& voice = voices_[slot];
    voice.step = Step(voice.clipRate, pitch);
    voice.gain = std::max(gain, 0.f);
    voice.loop = loop;
}

void SoundMixer::Stop(std::size_t slot) {
    voices_[slot].active = false;
}

void SoundMixer::SetMaster(float gain) {
    master_ = std::max(gain, 0.f);
}

void SoundMixer::Mix(float* out, std::size_t frames, int channels) {
    const std::size_t total = frames * static_cast<std::size_t>(channels);
    std::fill(out, out + total, 0.f);
    if (paused_ || channels <= 0) return;
    for (Voice& voice : voices_)
        if (voice.active && !MixVoice(voice, out, frames, channels)) voice.active = false;
    Limit(out, frames, channels);
}

// One gain serves all channels of a frame, which keeps their balance. A peak of 1.78 gives a room
// of 0.5 and `limit_` drops there within that frame; later frames close a `release_` share of the
// gap to 1, unless their own room is lower.
void SoundMixer::Limit(float* out, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* samples = out + frame * width;
        float peak = 0.f;
        for (std::size_t channel = 0; channel < width; ++channel)
            peak = std::max(peak, std::abs(samples[channel]));
        const float room = peak > kCeiling ? kCeiling / peak : 1.f;
        limit_ = std::min(room, limit_ + (1.f - limit_) * release_);
        for (std::size_t channel = 0; channel < width; ++channel) samples[channel] *= limit_;
    }
}

bool SoundMixer::MixVoice(Voice& voice, float* out, std::size_t frames, int channels) const {
    const float gain = voice.gain * master_;
    const double end = static_cast<double>(voice.count);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (voice.position >= end) {
            if (!voice.loop) return false;
            // Keeping the remainder avoids a jump at the seam: with 100 samples, position 101.5
            // continues at 1.5.
            voice.position = std::fmod(voice.position, end);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // The sample after the last is the first again when looping, silence otherwise.
        const std::size_t next = index + 1;
        const float after =
            next < voice.count ? voice.samples[next] : (voice.loop ? voice.samples[0] : 0.f);
        const float sample = voice.samples[index] + (after - voice.samples[index]) * fraction;
        // A silent voice adds nothing but still advances, so raising its gain later resumes at the
        // right place.
        if (gain > 0.f)
            for (int channel = 0; channel < channels; ++channel)
                out[frame * static_cast<std::size_t>(channels) +
                    static_cast<std::size_t>(channel)] += sample * gain;
        voice.position += voice.step;
    }
    return true;
}

}  // namespace engine
