#include "engine/audio/audio_feed.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_synth.h"
#include "engine/core/objects.h"
#include "tests/engine/audio/audio_test_fixture.h"

namespace engine::testing {
namespace {

constexpr int kRate = 100;

// A steady level of 0.5 for ten seconds at 100 samples a second: every output sample shows the
// gain the feed handed over.
class AudioFeedTest : public AudioTest {
protected:
    float Level() {
        feed.Update(mixer);
        float out[4] = {};
        mixer.Mix(out, 4, 1);
        return out[3];
    }

    std::shared_ptr<AudioClip> steady =
        AudioClip::Create("steady", std::vector<float>(kRate * 10, 0.5f), kRate);
    SoundMixer mixer{kRate};
    AudioFeed feed{AudioService::Current()};
    AudioSource* source = MakeSource("speaker", steady.get());
};

TEST_F(AudioFeedTest, VolumeMuteGroupAndListenerScaleWhatIsHeard) {
    auto master = AudioMixer::Create("Master");
    AudioMixerGroup* effects = master->AddGroup("Effects");
    master->ExposeParameter("effectsMasterVol", 0.f, effects);

    source->volume = 0.5f;
    source->Play();
    EXPECT_FLOAT_EQ(Level(), 0.25f);

    source->outputAudioMixerGroup = effects;
    master->SetFloat("effectsMasterVol", -6.0206f);  // half the amplitude
    EXPECT_NEAR(Level(), 0.125f, 1e-4f);
    master->SetFloat("effectsMasterVol", AudioMixerGroup::kSilenceDb);
    EXPECT_FLOAT_EQ(Level(), 0.f);
    master->SetFloat("effectsMasterVol", 0.f);

    source->mute = true;
    EXPECT_FLOAT_EQ(Level(), 0.f);
    source->mute = false;

    // The sound setting: listener volume 0 silences everything, 1 brings it back.
    AudioListener::SetVolume(0.f);
    EXPECT_FLOAT_EQ(Level(), 0.f);
    AudioListener::SetVolume(1.f);
    EXPECT_FLOAT_EQ(Level(), 0.25f);
}

TEST_F(AudioFeedTest, MainVoiceFollowsItsSourceAndStopsWithIt) {
    source->Play();
    EXPECT_FLOAT_EQ(Level(), 0.5f);
    source->Pause();
    EXPECT_FLOAT_EQ(Level(), 0.f);
    source->UnPause();
    EXPECT_FLOAT_EQ(Level(), 0.5f);
    source->Stop();
    EXPECT_FLOAT_EQ(Level(), 0.f);
    source->Play();
    source->Play();  // a restart reuses the voice instead of doubling it
    EXPECT_FLOAT_EQ(Level(), 0.5f);

    // Another clip on the same voice: the mixer keeps reading the old samples until the hand-over,
    // even when their clip is gone by then.
    auto brief = AudioClip::Create("brief", std::vector<float>(kRate, 0.25f), kRate);
    source->clip = brief.get();
    source->Play();
    EXPECT_FLOAT_EQ(Level(), 0.25f);
    source->clip = steady.get();
    source->Play();
    brief.reset();
    float out[4] = {};
    mixer.Mix(out, 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(Level(), 0.5f);
}

TEST_F(AudioFeedTest, OneShotsOverlapKeepTheirPitchAndOutliveTheirSource) {
    const std::vector<float> ramp{0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    auto rising = AudioClip::Create("rising", ramp, kRate);
    source->pitch = 2.f;
    source->PlayOneShot(rising.get(), 0.5f);
    source->pitch = 1.f;  // too late for the one-shot above
    feed.Update(mixer);
    float out[4] = {};
    mixer.Mix(out, 4, 1);
    EXPECT_NEAR(out[1], 0.1f, 1e-6f);  // 0.2 at half volume: two samples a frame
    EXPECT_NEAR(out[3], 0.3f, 1e-6f);
    mixer.Mix(out, 4, 1);  // the ramp runs out before the next two start

    source->PlayOneShot(steady.get(), 0.5f);
    source->PlayOneShot(steady.get(), 0.5f);
    Destroy(source->gameObject());
    world.StepFrame();
    EXPECT_FLOAT_EQ(Level(), 0.5f);  // two steady quarters, still playing without their source
}

TEST_F(AudioFeedTest, ClipsWithoutSamplesPlayNothing) {
    auto silent = AudioClip::Create("named only", 1.f);
    source->clip = silent.get();
    source->Play();
    EXPECT_FLOAT_EQ(Level(), 0.f);
}

TEST(AudioSynth, RendersTonesDeterministicallyWithinRange) {
    const SynthTone tones[] = {
        {Waveform::Square, 440.f, 880.f, 0.f, 0.1f, 0.9f},
        {Waveform::Noise, 0.f, 0.f, 0.05f, 0.1f, 0.9f, 0.001f, 0.02f},
    };
    const std::vector<float> once = AudioSynth::Render(tones, 1000);
    EXPECT_EQ(once, AudioSynth::Render(tones, 1000));
    EXPECT_EQ(once.size(), 151u);  // 0.15 s and the closing sample
    float peak = 0.f;
    for (float sample : once) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.8f);
    EXPECT_EQ(once.back(), 0.f);  // released, no click at the end

    auto clip = AudioSynth::Make("blip", {{Waveform::Sine, 660.f, 660.f, 0.f, 0.2f}});
    EXPECT_EQ(clip->frequency(), AudioSynth::kSampleRate);
    EXPECT_NEAR(clip->length(), 0.2f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
