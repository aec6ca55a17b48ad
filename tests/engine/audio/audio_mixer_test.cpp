/*
 * Exercises mixers as named decibel parameters attached to a tree of groups. Setting a parameter
 * changes the volume of the group it was exposed for, and a group's gain is its own linear gain
 * multiplied by that of its ancestors. The mixer owns its groups, so the raw group pointers used
 * here are valid only while the mixer lives.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine::testing {
namespace {

TEST(AudioMixer, ExposedParametersAreSetReadAndCleared) {
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroup* music = mixer->AddGroup("Music");
    mixer->ExposeParameter("MusicVolume", -3.f, music);
    mixer->ExposeParameter("Reverb", 0.f);

    // An arbitrary start value, so that a successful read is seen to overwrite it.
    float dB = 42.f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, -3.f);
    EXPECT_EQ(music->volumeDb(), -3.f);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, -80.f);
    // Exactly zero, not the 0.0001 that 10^(-80 / 20) would give: the bottom of the range counts
    // as silence.
    EXPECT_EQ(music->Gain(), 0.f);

    // Clearing returns to the value given when the parameter was exposed, -3 dB, not to 0 dB.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_EQ(music->volumeDb(), -3.f);

    // Reset so that the check further down shows a failed read leaves the output argument
    // untouched.
    dB = 42.f;
    EXPECT_FALSE(mixer->SetFloat("musicvolume", 0.f));  // names are case-sensitive
    EXPECT_FALSE(mixer->GetFloat("Unknown", dB));
    EXPECT_FALSE(mixer->ClearFloat("Unknown"));
    EXPECT_EQ(dB, 42.f);
    EXPECT_EQ(music->volumeDb(), -3.f);

    mixer->ExposeParameter("Reverb", -10.f);  // exposing again replaces
    EXPECT_TRUE(mixer->GetFloat("Reverb", dB));
    EXPECT_EQ(dB, -10.f);
}

TEST(AudioMixer, GainMultipliesDownTheGroupChain) {
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroup* master = mixer->AddGroup("Master");
    AudioMixerGroup* sfx = mixer->AddGroup("SFX", master);
    // -6.0206 dB is 10^(-6.0206 / 20) = 0.5, so the child ends up at 0.5 x 0.5 = 0.25 while its
    // parent stays at 0.5.
    mixer->ExposeParameter("MasterVolume", -6.0206f, master);
    mixer->ExposeParameter("SfxVolume", -6.0206f, sfx);
    EXPECT_NEAR(sfx->Gain(), 0.25f, 1e-4f);
    EXPECT_NEAR(master->Gain(), 0.5f, 1e-4f);
    // A silent parent silences the child, although the child's own parameter still stands at half
    // amplitude.
    mixer->SetFloat("MasterVolume", -90.f);
    EXPECT_EQ(sfx->Gain(), 0.f);
}

TEST(AudioMixer, FindMatchingGroupsBySubPath) {
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroup* master = mixer->AddGroup("Master");
    AudioMixerGroup* music = mixer->AddGroup("Music", master);
    AudioMixerGroup* sfx = mixer->AddGroup("SFX", master);
    mixer->AddGroup("Hits", sfx);
    EXPECT_EQ(sfx->path(), "Master/SFX");
    EXPECT_EQ(music->audioMixer(), mixer.get());

    struct Case {
        const char* query;
        std::vector<std::string> paths;
    };
    // A query matches whole path segments, and a match brings its descendants along: "SFX" also
    // returns "Master/SFX/Hits". "FX" is only part of a segment, and "Music/Hits" joins two
    // segments that never follow each other in a path, so both find nothing.
    const Case cases[] = {
        {"", {"Master", "Master/Music", "Master/SFX", "Master/SFX/Hits"}},
        {"Master", {"Master", "Master/Music", "Master/SFX", "Master/SFX/Hits"}},
        {"SFX", {"Master/SFX", "Master/SFX/Hits"}},
        {"Master/Music", {"Master/Music"}},
        {"Hits", {"Master/SFX/Hits"}},
        {"FX", {}},
        {"Music/Hits", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<std::string> paths;
        for (const AudioMixerGroup* group : mixer->FindMatchingGroups(c.query))
            paths.push_back(group->path());
        EXPECT_EQ(paths, c.paths);
    }
}

TEST(AudioMixer, GroupsGoWithTheirMixer) {
    auto mixer = AudioMixer::Create("Main");
    // A Ref does not keep the group alive; it turns false once the mixer has taken the group with
    // it.
    Ref<AudioMixerGroup> group = mixer->AddGroup("Master");
    EXPECT_TRUE(group);
    mixer.reset();
    EXPECT_FALSE(group);
}

}  // namespace
}  // namespace engine::testing
