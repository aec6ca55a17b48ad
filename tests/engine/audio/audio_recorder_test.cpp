/*
 * Checks the recorder that logs sound and haptic plays and raises an event for each. Plays go
 * through the static Haptics calls or an AudioSource, and the tests read them back from the
 * recorder of the current audio service. The rules at stake are order, silence while haptics are
 * off, handlers that play more sounds, and a bounded list.
 */
#include "engine/audio/audio_recorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/haptics.h"
#include "engine/core/time.h"
#include "tests/engine/audio/audio_test_fixture.h"

namespace engine::testing {
namespace {

TEST_F(AudioTest, HapticsAreRecordedInOrder) {
    // Moves the frame counter off zero, so that the frame number checked below means something.
    world.StepFrames(2);
    Haptics::Play(HapticType::SoftImpact);
    Haptics::Play(HapticType::Success);
    Haptics::Play(HapticType::Failure);

    const auto& haptics = recorder().HapticPlays();
    ASSERT_EQ(haptics.size(), 3u);
    EXPECT_EQ(haptics[0].type, HapticType::SoftImpact);
    EXPECT_EQ(haptics[1].type, HapticType::Success);
    EXPECT_EQ(haptics[2].type, HapticType::Failure);
    EXPECT_EQ(haptics[0].frame, 2u);
    EXPECT_DOUBLE_EQ(haptics[0].time, Time::realtimeSinceStartupAsDouble());
}

TEST_F(AudioTest, HapticsSwitchedOffPlayAndRecordNothing) {
    int raised = 0;
    recorder().OnHaptic.Add([&](const HapticPlay&) { ++raised; });
    EXPECT_TRUE(Haptics::enabled());
    Haptics::SetEnabled(false);
    Haptics::Play(HapticType::Success);
    EXPECT_TRUE(recorder().HapticPlays().empty());
    EXPECT_EQ(raised, 0);

    // Switching haptics back on does not replay what was refused meanwhile: one record and one
    // event follow, both from the Failure.
    Haptics::SetEnabled(true);
    Haptics::Play(HapticType::Failure);
    EXPECT_EQ(recorder().HapticPlays().size(), 1u);
    EXPECT_EQ(raised, 1);
}

TEST_F(AudioTest, PlayEventHandlersMayPlayMore) {
    AudioSource* source = MakeSource("Hero", clip.get());
    std::vector<std::string> heard;
    recorder().OnPlay.Add([&](const AudioPlay& play) {
        heard.push_back(play.clipName);
        // The kind check ends the recursion: the one-shots raise this same event again but start
        // nothing further.
        if (play.kind == AudioPlayKind::Play)
            for (int i = 0; i < 64; ++i) source->PlayOneShot(clip.get());  // grows the list
        heard.push_back(play.clipName);  // the record must survive the growth
    });
    source->Play();
    // One Play and 64 one-shots are 65 events, and the handler notes two names for each: 130. The
    // Play is record 0 because it is stored before its handlers run.
    ASSERT_EQ(heard.size(), 130u);
    EXPECT_EQ(heard.front(), "hit");
    EXPECT_EQ(heard.back(), "hit");
    EXPECT_EQ(recorder().Plays().size(), 65u);
    EXPECT_EQ(recorder().Plays()[0].kind, AudioPlayKind::Play);
}

TEST_F(AudioTest, RecordsStayBoundedAndClearEmptiesBoth) {
    AudioRecorder& rec = recorder();
    // The loop runs one past the limit on purpose. That last record makes the list shrink, leaving
    // half the limit plus one, with the newest at the back.
    for (std::size_t i = 0; i <= AudioRecorder::kMaxRecords; ++i) {
        AudioPlay play;
        play.clipName = std::to_string(i);
        rec.Record(std::move(play));
    }
    ASSERT_EQ(rec.Plays().size(), AudioRecorder::kMaxRecords / 2 + 1);
    EXPECT_EQ(rec.Plays().back().clipName, std::to_string(AudioRecorder::kMaxRecords));

    Haptics::Play(HapticType::Success);
    rec.Clear();
    EXPECT_TRUE(rec.Plays().empty());
    EXPECT_TRUE(rec.HapticPlays().empty());
}

}  // namespace
}  // namespace engine::testing
