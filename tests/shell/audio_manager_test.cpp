/*
 * Checks how AudioManager turns a sound type into a play: it looks up the type's row, takes a
 * source from its pool and applies the row's clip, volume and mixer group. The fixture builds a
 * small mixer with three exposed parameters and a table of three rows, two of them incomplete on
 * purpose. Tests read the recorder for what was played, the pool for how sources are reused, and
 * the mixer for the volume switches. Time moves only when a test steps the world, which decides
 * when clips and fades end.
 */
#include "shell/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class AudioManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        master = mixer->AddGroup("Master");
        // A child of Master, so its plays are recorded under the path "Master/Effects".
        effects = mixer->AddGroup("Effects", master);
        for (const char* parameter : {"masterVol", "effectsMasterVol", "backgroundMasterVol"})
            mixer->ExposeParameter(parameter, 0.f);
        manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->Mixer = master;
        // Win has no group and Fail has no clip, for the fallback and the skipping tests. The
        // order matters too: the fade test swaps the clip of row 1, Win.
        manager->AllAudioTypes = {{AudioType::CoinCollected, coin.get(), 0.8f, effects},
                                  {AudioType::Win, win.get(), 0.5f, nullptr},
                                  {AudioType::Fail, nullptr, 1.f, nullptr}};
    }
    const std::vector<AudioPlay>& Plays() { return AudioService::Current().recorder().Plays(); }
    float Param(const char* name) const {
        // A start value that no case expects, so a read that leaves it untouched cannot pass for a
        // real result.
        float value = 1234.f;
        mixer->GetFloat(name, value);
        return value;
    }

    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Mixer");
    AudioMixerGroup* master = nullptr;
    AudioMixerGroup* effects = nullptr;
    std::shared_ptr<AudioClip> coin = AudioClip::Create("coin", 1.f);
    std::shared_ptr<AudioClip> win = AudioClip::Create("win", 2.f);
    std::shared_ptr<AudioClip> longWin = AudioClip::Create("long win", 60.f);
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndFreedSourcesAreReused) {
    manager->Play(AudioType::CoinCollected);
    // The first coin sound, 1 s long, is still playing, so the second needs a source of its own.
    manager->Play(AudioType::CoinCollected);
    ASSERT_EQ(manager->_audioPool.size(), 2u);
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_NE(Plays()[0].source, Plays()[1].source);
    EXPECT_EQ(Plays()[0].group, "Master/Effects");
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.8f);
    EXPECT_EQ(AudioManager::Singleton.Get(), manager);

    // 1.2 s outlasts the coin clip, which frees both sources; the next play must take one of them
    // and leave the pool at two.
    world.StepSeconds(1.2f);
    manager->Play(AudioType::Win, false, 0.f, 1.5f);
    EXPECT_EQ(manager->_audioPool.size(), 2u);
    EXPECT_EQ(Plays().back().group, "Master");  // a row without a group plays through Mixer
    EXPECT_FLOAT_EQ(Plays().back().pitch, 1.5f);
    EXPECT_TRUE(manager->IsPlaying(AudioType::Win));
    EXPECT_FALSE(manager->IsPlaying(AudioType::CoinCollected));
}

TEST_F(AudioManagerTest, TypesWithoutARowOrAClipPlayNothing) {
    // Balista and Stone have no row, while Fail has a row with a null clip. Neither case may leave
    // a source behind in the pool.
    manager->Play(AudioType::Balista);
    manager->Play(AudioType::Fail);
    manager->PlayRandom(AudioType::Stone);
    EXPECT_EQ(manager->Play3D(AudioType::Stone, false, true), nullptr);
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(manager->_audioPool.empty());
}

TEST_F(AudioManagerTest, FadeInRisesToTheRowVolumeAndStopFadesOutThenCallsBack) {
    // A 60 s clip cannot run out during the test, so when the source falls silent it is Stop that
    // ended it.
    manager->AllAudioTypes[1].AudioClip = longWin.get();
    manager->Play(AudioType::Win, true, 0.5f);
    AudioSource& source = *manager->_audioPool[0].AudioSource;
    EXPECT_FLOAT_EQ(source.volume, 0.f);
    // The fade lasts 0.5 s and ends at the row's volume of 0.5, not at 1.
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(source.volume, 0.5f);

    int calls = 0;
    manager->Stop(AudioType::Win, 0.5f, [&] { ++calls; });
    // Half way through the fade-out the source still plays, only quieter. The callback waits for
    // the end, which the second step passes at 0.65 s in all.
    world.StepSeconds(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.volume, 0.5f);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(calls, 1);

    manager->Stop(AudioType::Win, 0.f, [&] { ++calls; });  // nothing playing: called back at once
    EXPECT_EQ(calls, 2);
}

TEST_F(AudioManagerTest, VolumeSwitchesSetTheExposedParameters) {
    struct Case {
        void (*apply)(AudioManager&);
        const char* parameter;
        float expected;
    };
    // The flag of the two "Only" switches means on: true restores the level, 6 for music and 0 for
    // effects, and false drops it to -80. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    const Case cases[] = {
        {[](AudioManager& m) { m.MuteAllSounds(); }, "masterVol", -80.f},
        {[](AudioManager& m) { m.ActivateAllSounds(); }, "masterVol", 0.f},
        {[](AudioManager& m) { m.SetAllSoundStatus(false); }, "masterVol", -80.f},
        {[](AudioManager& m) { m.MuteMusicOnly(true); }, "backgroundMasterVol", 6.f},
        {[](AudioManager& m) { m.MuteMusicOnly(false); }, "backgroundMasterVol", -80.f},
        {[](AudioManager& m) { m.MuteEffectsOnly(true); }, "effectsMasterVol", 0.f},
        {[](AudioManager& m) { m.MuteEffectsOnly(false); }, "effectsMasterVol", -80.f},
        {[](AudioManager& m) { m.SetVolumeForAudioTypes(AudioType::Win, -12.f, 3.f); },
         "backgroundMasterVol", -12.f},
    };
    for (const Case& c : cases) {
        // Overwrites the parameter first, so a call that does nothing fails even where the
        // expected value is the 0 it started with.
        mixer->SetFloat(c.parameter, 99.f);
        c.apply(*manager);
        EXPECT_FLOAT_EQ(Param(c.parameter), c.expected) << c.parameter;
    }
}

// Play3D only prepares a looping, fully spatial source on an object of its own and returns it;
// starting it is left to the caller. The extra frame shows that no play follows later.
TEST_F(AudioManagerTest, Play3DMakesAStoppedSpatialSource) {
    AudioSource* source = manager->Play3D(AudioType::CoinCollected, true, true);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject()->name, "3DSound");
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->isPlaying());
    world.StepFrame();
    EXPECT_TRUE(Plays().empty());
}

}  // namespace
}  // namespace game
