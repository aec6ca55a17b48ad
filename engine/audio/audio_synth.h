// AudioSynth: short sounds made from tones, for clips the game builds itself.
//
// A sound is a list of tones summed into one mono clip. Each tone has a waveform, a frequency that
// sweeps exponentially from `startHz` to `endHz` over its duration, a start time, a linear attack,
// an exponential decay (time constant `decay` seconds; 0 holds the level) and a short release at
// its end so it never clicks. Noise is a fixed pseudo-random sequence: the same tones always give
// the same samples. The sum is clipped to -1..1.
//
//   auto clip = AudioSynth::Make("Coin", {{Waveform::Square, 988, 988, 0.f, 0.08f},
//                                         {Waveform::Square, 1319, 1319, 0.08f, 0.3f}});
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SynthTone {
    Waveform wave = Waveform::Sine;
    float startHz = 440.f;
    float endHz = 440.f;
    float start = 0.f;      ///< seconds into the sound
    float duration = 0.2f;  ///< seconds
    float volume = 0.5f;    ///< peak, 0..1
    float attack = 0.005f;  ///< seconds
    float decay = 0.f;      ///< seconds (time constant); 0: no decay
};

class AudioSynth {
public:
    static constexpr int kSampleRate = 22050;

    static std::vector<float> Render(std::span<const SynthTone> tones,
                                     int sampleRate = kSampleRate);
    static std::shared_ptr<AudioClip> Make(std::string name,
                                           std::initializer_list<SynthTone> tones);
};

}  // namespace engine
