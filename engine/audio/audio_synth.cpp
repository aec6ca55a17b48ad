/*
 * Render sizes one buffer to the latest tone end, AddTone adds each tone into it, and a last pass
 * clamps the sum. Each sample is the waveform at an accumulated phase, scaled by the tone's volume
 * and envelope. Make wraps the result in a clip at the default rate.
 */
#include "engine/audio/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr float kRelease = 0.005f;  // seconds of fade at a tone's end

/// One period of the waveform at phase 0..1; noise draws from `noise` instead.
float Wave(Waveform wave, double phase, uint32_t& noise) {
    // Phase grows without wrapping, so only its fraction counts: 3.25 becomes 0.25.
    const auto p = static_cast<float>(phase - std::floor(phase));
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2.f * Mathf::PI * p);
        case Waveform::Square:
            return p < 0.5f ? 1.f : -1.f;
        case Waveform::Triangle:
            // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
            return 1.f - 4.f * std::abs(p - 0.5f);
        case Waveform::Saw:
            return 2.f * p - 1.f;
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 span 0 to just under 2, shifted to -1 to just under
            // 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
    return 0.f;
}

// Decay starts once the attack is over. The release scales whatever level is left: with 0.0025 s
// to go, the level is halved.
float Envelope(const SynthTone& tone, float t) {
    float level = tone.attack > 0.f ? std::min(t / tone.attack, 1.f) : 1.f;
    if (tone.decay > 0.f) level *= std::exp(-std::max(t - tone.attack, 0.f) / tone.decay);
    const float left = tone.duration - t;
    if (left < kRelease) level *= std::max(left, 0.f) / kRelease;
    return level;
}

void AddTone(const SynthTone& tone, int rate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::max(tone.start, 0.f) * rate);
    const auto count = static_cast<std::size_t>(std::max(tone.duration, 0.f) * rate);
    // A sweep from 440 to 880 Hz passes about 622 Hz halfway. If either frequency is not positive
    // the ratio is 1, which holds the start frequency.
    const float ratio = tone.startHz > 0.f && tone.endHz > 0.f ? tone.endHz / tone.startHz : 1.f;
    // Seeded anew for each tone, so its noise does not depend on the tones before it.
    uint32_t noise = 0x9e3779b9u;
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float hz = tone.startHz * std::pow(ratio, t / tone.duration);
        out[first + i] += Wave(tone.wave, phase, noise) * tone.volume * Envelope(tone, t);
        // Summing small phase steps keeps the wave continuous while the frequency changes.
        phase += static_cast<double>(hz) / rate;
    }
}

}  // namespace

std::vector<float> AudioSynth::Render(std::span<const SynthTone> tones, int sampleRate) {
    sampleRate = std::max(sampleRate, 1);
    float end = 0.f;
    for (const SynthTone& tone : tones)
        end = std::max(end, std::max(tone.start, 0.f) + std::max(tone.duration, 0.f));
    // The extra sample means an empty tone list still yields one silent sample.
    std::vector<float> samples(static_cast<std::size_t>(end * static_cast<float>(sampleRate)) + 1,
                               0.f);
    for (const SynthTone& tone : tones) AddTone(tone, sampleRate, samples);
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
    return samples;
}

std::shared_ptr<AudioClip> AudioSynth::Make(std::string name,
                                            std::initializer_list<SynthTone> tones) {
    return AudioClip::Create(std::move(name),
                             Render(std::span<const SynthTone>(tones.begin(), tones.size())),
                             kSampleRate);
}

}  // namespace engine
