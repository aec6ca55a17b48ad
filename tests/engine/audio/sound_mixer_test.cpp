#include "engine/audio/sound_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::testing {
namespace {

// Mixer and clips share this rate unless a case says otherwise, so at pitch 1 one output frame
// uses exactly one sample.
constexpr int kRate = 100;

// Prefills the buffer with 7, a value no test expects, so a sample that Mix failed to write,
// silence included, would show.
std::vector<float> Mix(SoundMixer& mixer, std::size_t frames, int channels = 1) {
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 7.f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

TEST(SoundMixer, ScalesByVoiceAndMasterGainOnEveryChannel) {
    const std::vector<float> ramp{0.1f, 0.2f, 0.3f, 0.4f};
    SoundMixer mixer(kRate);
    mixer.Start(3, ramp.data(), ramp.size(), kRate, 1.f, 0.5f, false);
    mixer.SetMaster(0.5f);
    const std::vector<float> out = Mix(mixer, 6, 2);
    // The first sample is 0.1 x 0.5 x 0.5 = 0.025, repeated for both channels. Six frames from
    // four samples leave two frames of silence.
    const std::vector<float> expected{0.025f, 0.025f, 0.05f, 0.05f, 0.075f, 0.075f,
                                      0.1f,   0.1f,   0.f,   0.f,   0.f,    0.f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(mixer.Active(3));  // ran out
}

TEST(SoundMixer, SumsVoicesAndLimitsABurstBelowFullScaleWithoutClipping) {
    const std::vector<float> loud(8, 0.8f);
    const std::vector<float> quiet(8, -0.3f);
    SoundMixer mixer(kRate);
    mixer.Start(0, loud.data(), loud.size(), kRate, 1.f, 1.f, false);
    mixer.Start(1, quiet.data(), quiet.size(), kRate, 1.f, 1.f, false);
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f, 1e-6f);  // below the ceiling: unchanged

    // Every slot at once, as a pile collected in one frame, at an output rate of a device: the
    // peak stays at the ceiling, each sample keeps its sign and the shape of the sum survives.
    constexpr int kDeviceRate = 22050;
    std::vector<float> tap(kDeviceRate / 10);
    for (std::size_t i = 0; i < tap.size(); ++i) tap[i] = (i % 2 == 0 ? 0.7f : -0.35f);
    SoundMixer burst(kDeviceRate);
    for (std::size_t slot = 0; slot < SoundMixer::kVoices; ++slot)
        burst.Start(slot, tap.data(), tap.size(), kDeviceRate, 1.f, 1.f, false);
    const std::vector<float> out = Mix(burst, tap.size(), 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_LE(std::abs(out[i]), SoundMixer::kCeiling + 1e-6f) << i;
        EXPECT_EQ(out[i] > 0.f, (i / 2) % 2 == 0) << i;
    }
    EXPECT_NEAR(out[0], SoundMixer::kCeiling, 1e-6f);
    EXPECT_NEAR(out[2], -SoundMixer::kCeiling / 2, 0.01f);  // not flattened to a square

    // The gain comes back once the burst is over.
    Mix(burst, static_cast<std::size_t>(5 * SoundMixer::kReleaseSeconds * kDeviceRate));
    burst.Start(0, loud.data(), loud.size(), kDeviceRate, 1.f, 0.5f, false);
    EXPECT_NEAR(Mix(burst, 1)[0], 0.4f, 0.01f);
}

TEST(SoundMixer, PitchResamplesBetweenSamples) {
    const std::vector<float> ramp{0.f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f};
    struct Case {
        float pitch;
        int clipRate;
        std::vector<float> expected;
    };
    // The position advances by pitch x clip rate / output rate per frame, so a 200 Hz clip at
    // pitch 1 moves two samples, the same as pitch 2 at 100 Hz. At 0.5 every second output lies
    // halfway between two samples.
    const Case cases[] = {
        {2.f, kRate, {0.f, 2.f, 4.f, 6.f}},      // an octave up skips every other sample
        {0.5f, kRate, {0.f, 0.5f, 1.f, 1.5f}},   // an octave down interpolates
        {1.f, kRate * 2, {0.f, 2.f, 4.f, 6.f}},  // a clip at twice the output rate
        {0.f, kRate, {0.f, 0.f, 0.f, 0.f}},      // holds still
        {-1.f, kRate, {0.f, 0.f, 0.f, 0.f}},     // no reverse
    };
    for (const Case& c : cases) {
        SoundMixer mixer(kRate);
        // Keeps the ramp below the clipping limit: its largest expected value, 6, comes out as
        // 0.6.
        mixer.SetMaster(0.1f);
        mixer.Start(0, ramp.data(), ramp.size(), c.clipRate, c.pitch, 1.f, false);
        const std::vector<float> out = Mix(mixer, 4);
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i] * 0.1f, 1e-6f) << "pitch " << c.pitch << " at " << i;
    }
}

TEST(SoundMixer, LoopsWrapAndStopsAndPausesSilence) {
    const std::vector<float> two{0.25f, 0.5f};
    SoundMixer mixer(kRate);
    mixer.Start(0, two.data(), two.size(), kRate, 1.f, 1.f, true);
    // Five frames over two samples end just after a 0.25, so 0.5 is due next; the check after the
    // pause relies on this.
    const std::vector<float> looped = Mix(mixer, 5);
    EXPECT_EQ(looped, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.25f}));
    EXPECT_TRUE(mixer.Active(0));

    mixer.SetPaused(true);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.f, 0.f}));
    mixer.SetPaused(false);
    EXPECT_EQ(Mix(mixer, 1)[0], 0.5f);  // held where it was

    mixer.SetMaster(0.f);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.f, 0.f}));
    // The master gain is restored first, so the silence below can come only from the stop.
    mixer.SetMaster(1.f);
    mixer.Stop(0);
    EXPECT_FALSE(mixer.Active(0));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.f, 0.f}));
}

}  // namespace
}  // namespace engine::testing
