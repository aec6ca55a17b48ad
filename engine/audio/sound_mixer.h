// SoundMixer: sums playing voices into an interleaved float output buffer, the part of sound
// output that runs on the device's thread.
//
// A fixed set of voice slots, each a mono sample array played from a position at a step (pitch ×
// clip rate / output rate, resampled linearly), scaled by its gain and by the master gain, the same
// on every channel. The sum goes through a peak limiter, so a burst of voices never clips: a frame
// that would pass `kCeiling` is scaled down to it at once, and the gain comes back to 1 with a
// time constant of `kReleaseSeconds`; sums that stay below the ceiling pass unchanged. `Mix`
// neither allocates nor locks: the owner serialises it against the other calls (SDL's device lock
// does so for the audio callback), and keeps a voice's samples alive until it has stopped the slot
// or seen it finish.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

class SoundMixer {
public:
    static constexpr std::size_t kVoices = 64;
    /// The limiter's ceiling: about 1 dB of headroom below full scale.
    static constexpr float kCeiling = 0.89f;
    static constexpr float kReleaseSeconds = 0.2f;

    /// Output samples per second (at least 1).
    explicit SoundMixer(int outputRate);

    int outputRate() const { return outputRate_; }

    /// Plays `count` samples at `clipRate` per second from the start in `slot` (replacing what it
    /// played). A pitch at or below 0 holds the voice still.
    void Start(std::size_t slot, const float* samples, std::size_t count, int clipRate, float pitch,
               float gain, bool loop);
    /// Changes a playing voice.
    void Set(std::size_t slot, float pitch, float gain, bool loop);
    void Stop(std::size_t slot);
    /// True while the slot plays; false once stopped or run out.
    bool Active(std::size_t slot) const { return voices_[slot].active; }

    /// Linear gain over every voice (the listener volume), clamped to 0.. .
    void SetMaster(float gain);
    /// A paused mixer writes silence and holds every voice where it is.
    void SetPaused(bool paused) { paused_ = paused; }

    /// Writes `frames` frames of `channels` interleaved samples to `out`.
    void Mix(float* out, std::size_t frames, int channels);

private:
    struct Voice {
        const float* samples = nullptr;
        std::size_t count = 0;
        int clipRate = 1;
        double position = 0.0;  // in samples
        double step = 0.0;      // samples per output frame
        float gain = 0.f;
        bool loop = false;
        bool active = false;
    };

    double Step(int clipRate, float pitch) const;
    /// Adds the voice into `out`; false once it has run out.
    bool MixVoice(Voice& voice, float* out, std::size_t frames, int channels) const;
    void Limit(float* out, std::size_t frames, int channels);

    int outputRate_;
    float master_ = 1.f;
    float release_;      // per frame, toward a gain of 1
    float limit_ = 1.f;  // the limiter's gain now
    bool paused_ = false;
    std::array<Voice, kVoices> voices_{};
};

}  // namespace engine
