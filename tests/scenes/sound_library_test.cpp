/*
 * Builds the scene's audio before each test and checks it from two sides: the clips that the
 * manager and the groups hold, and the samples that come out at the far end. A play goes from its
 * source through the audio service to a feed, and the feed passes it to a mixer when updated. The
 * tests therefore update the feed first, then mix a block and measure it by its peak or its root
 * mean square.
 */
#include "scenes/sound_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_feed.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"
#include "shell/audio_groups.h"
#include "shell/audio_manager.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using engine::AudioClip;
using game::AudioType;

class SoundLibraryTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        SoundLibrary::MakeSceneAudio();
        world.StepFrame();
    }
    // The ASSERT lines leave only this helper, so a missing clip is never read and the caller
    // still goes on to its next clip. The peak must lie above 0.1, which rules out silence, and
    // may not pass 1.
    static void ExpectAudible(const AudioClip* clip, const char* what) {
        ASSERT_NE(clip, nullptr) << what;
        ASSERT_TRUE(clip->samples()) << what;
        EXPECT_GT(clip->length(), 0.03f) << what;
        EXPECT_LT(clip->length(), 2.f) << what;
        float peak = 0.f;
        for (float sample : *clip->samples()) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.1f) << what;
        EXPECT_LE(peak, 1.f) << what;
    }
};

TEST_F(SoundLibraryTest, EveryTypedSoundAndGameplayOneShotHasAnAudibleClip) {
    game::AudioManager* manager = game::AudioManager::Singleton.Get();
    ASSERT_NE(manager, nullptr);
    // Value 0 is skipped and StoneFall closes the range, so a type placed after it is covered only
    // once this bound moves.
    for (int value = 1; value <= static_cast<int>(AudioType::StoneFall); ++value) {
        const auto row = std::find_if(
            manager->AllAudioTypes.begin(), manager->AllAudioTypes.end(),
            [&](const auto& entry) { return entry.AudioType == static_cast<AudioType>(value); });
        ASSERT_NE(row, manager->AllAudioTypes.end()) << "type " << value;
        ExpectAudible(row->AudioClip.Get(), "typed sound");
        EXPECT_EQ(row->MixerGroup.Get(), manager->EffectsMixer.Get());
    }
    game::AudioGroups* groups = game::AudioGroups::singleton.Get();
    ASSERT_NE(groups, nullptr);
    ExpectAudible(groups->StoneCollectClip.Get(), "StoneCollectClip");
    ExpectAudible(groups->CastLeUpgrade.Get(), "CastLeUpgrade");
    ExpectAudible(groups->Button.Get(), "Button");
    ASSERT_EQ(groups->FleshClips.size(), 3u);
    for (const auto& clip : groups->FleshClips) ExpectAudible(clip.Get(), "FleshClips");
}

TEST_F(SoundLibraryTest, ATypedSoundReachesTheMixerUnlessTheEffectsAreMuted) {
    engine::SoundMixer mixer(22050);
    engine::AudioFeed feed(engine::AudioService::Current());
    // Each call mixes the next 2048 samples, about 93 ms at 22050 Hz.
    const auto peak = [&] {
        feed.Update(mixer);
        std::vector<float> out(2048);
        mixer.Mix(out.data(), out.size(), 1);
        float loudest = 0.f;
        for (float sample : out) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    };
    game::AudioManager* manager = game::AudioManager::Singleton.Get();
    manager->MuteMusicOnly(false);  // the background loop plays on its own group
    manager->Play(AudioType::Button);
    EXPECT_GT(peak(), 0.1f);
    // Nothing is played again, and the same mixer must now give exact zeros, not just a lower
    // peak.
    manager->MuteEffectsOnly(false);
    EXPECT_EQ(peak(), 0.f);
}

TEST_F(SoundLibraryTest, MusicLoopsQuietlyOnTheBackgroundGroupAndTheSoundSettingMutesIt) {
    const auto& plays = engine::AudioService::Current().recorder().Plays();
    const auto music = std::find_if(plays.begin(), plays.end(),
                                    [](const auto& play) { return play.clipName == "Music"; });
    ASSERT_NE(music, plays.end());
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->group, "Master/Background");
    const AudioClip* clip = music->clip.Get();
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 4.f);

    engine::SoundMixer mixer(22050);
    engine::AudioFeed feed(engine::AudioService::Current());
    ASSERT_TRUE(music->source);
    // This may add to the recorded list that `music` points into, so `music` is not read after it.
    music->source->Play();       // again, for the feed made after it started
    const auto loudness = [&] {  // root mean square over half a second
        feed.Update(mixer);
        std::vector<float> out(11025);
        mixer.Mix(out.data(), out.size(), 1);
        double sum = 0.0;
        for (float sample : out) sum += double(sample) * sample;
        return std::sqrt(sum / out.size());
    };
    const double quiet = loudness();
    EXPECT_GT(quiet, 0.01);
    EXPECT_LT(quiet, 0.2);
    engine::AudioListener::SetVolume(0.f);  // what the sound setting does
    // The loop lasts over four seconds and only half a second has been mixed, so this zero cannot
    // come from the clip running out.
    EXPECT_EQ(loudness(), 0.0);
}

}  // namespace
}  // namespace scenes
