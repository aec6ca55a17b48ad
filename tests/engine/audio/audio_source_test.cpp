/*
 * Drives audio sources through a stepped world and checks their playing state, their position and
 * what the recorder notes about them. A started source is tracked by the current AudioService,
 * which follows it until the clip ends or the source is stopped, deactivated or destroyed;
 * playingCount shows that tracking. Time moves only when a test steps the world, so positions can
 * be predicted from the steps. Sources do not own their clips, so a test must keep a clip alive
 * for as long as it should be playable.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "tests/engine/audio/audio_test_fixture.h"

namespace engine::testing {
namespace {

TEST_F(AudioTest, PlayIsRecordedAndPlaysForTheClipLength) {
    world.StepFrames(3);
    AudioSource* source = MakeSource("Cannon", clip.get());
    source->volume = 0.5f;
    source->Play();

    ASSERT_EQ(recorder().Plays().size(), 1u);
    const AudioPlay& play = recorder().Plays()[0];
    EXPECT_EQ(play.kind, AudioPlayKind::Play);
    EXPECT_EQ(play.clipName, "hit");
    EXPECT_EQ(play.sourceName, "Cannon");
    // The record refers to its source through a handle rather than a plain pointer, which is why
    // it can be asked later whether the source still exists.
    EXPECT_EQ(play.source.Get(), source);
    EXPECT_EQ(play.clip->path(), "sfx/hit.ogg");
    EXPECT_EQ(play.frame, 3u);
    EXPECT_DOUBLE_EQ(play.time, Time::realtimeSinceStartupAsDouble());
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FLOAT_EQ(play.effectiveVolume, 0.5f);

    // The clip lasts one second, so the two steps land just before its end and right on it.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(source->isPlaying());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioService::Current().playingCount(), 0u);
}

// Uses no fixture, because each case needs a fresh world with its own time scale and clock.
TEST(AudioSourceTiming, PitchLoopAndTimeScale) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        float timeScale;
        float stillPlayingAt;  // seconds after Play
        float stoppedAt;       // < 0: never stops
    };
    // A clip of one second lasts 1 / pitch seconds: 0.5 at pitch 2, 2 at pitch 0.5. With a time
    // scale of 0 it still ends after one second, since audio follows unscaled time.
    const Case cases[] = {
        {"pitch 1", 1.f, false, 1.f, 0.95f, 1.f},
        {"pitch 2 halves the length", 2.f, false, 1.f, 0.45f, 0.5f},
        {"pitch 0.5 doubles it", 0.5f, false, 1.f, 1.95f, 2.f},
        {"time scale does not slow audio", 1.f, false, 0.f, 0.95f, 1.f},
        {"negative pitch holds still", -1.f, false, 1.f, 5.f, -1.f},
        {"a loop stays on", 1.f, true, 1.f, 3.5f, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Time::SetTimeScale(c.timeScale);
        auto clip = AudioClip::Create("music", 1.f);
        AudioSource* source = MakeSource("Speaker", clip.get());
        source->pitch = c.pitch;
        source->loop = c.loop;
        source->Play();

        world.StepSeconds(c.stillPlayingAt);
        EXPECT_TRUE(source->isPlaying());
        // The position is the elapsed time multiplied by the pitch, with a negative pitch counted
        // as 0: 0.45 s at pitch 2 gives 0.9. For the loop, 3.5 s wraps to 0.5.
        const float expected = c.stillPlayingAt * std::max(c.pitch, 0.f);
        EXPECT_NEAR(source->time(), c.loop ? std::fmod(expected, 1.f) : expected, 1e-3f);
        if (c.stoppedAt < 0.f) continue;
        // Steps only the remainder, for instance 0.5 - 0.45 = 0.05 s, to arrive at the end. Ending
        // also rewinds the position to 0.
        world.StepSeconds(c.stoppedAt - c.stillPlayingAt);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.f);
    }
}

TEST_F(AudioTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource* source = MakeSource("Speaker", clip.get());
    source->Play();
    world.StepSeconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Twice the clip's length passes here, so a position that still moved during the pause would
    // show.
    world.StepSeconds(2.f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    world.StepSeconds(0.5f);
    EXPECT_NEAR(source->time(), 0.75f, 1e-3f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_EQ(AudioService::Current().playingCount(), 0u);
    source->UnPause();  // nothing to resume after a stop
    EXPECT_FALSE(source->isPlaying());
}

// Unlike Pause on a source, pausing the listener leaves isPlaying true and only holds the
// position. The three seconds spent paused do not count: 0.5 + 0.45 + 0.05 s brings the clip to
// its end.
TEST_F(AudioTest, ListenerPauseFreezesTheAudioClock) {
    AudioSource* source = MakeSource("Speaker", clip.get());
    source->Play();
    world.StepSeconds(0.5f);
    AudioListener::SetPause(true);
    world.StepSeconds(3.f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    AudioListener::SetPause(false);
    world.StepSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    world.StepSeconds(0.05f);
    EXPECT_FALSE(source->isPlaying());
}

// The two short sources sit on either side of the longer one and end together, so dropping both
// from the tracked list must neither skip one nor lose the one between them.
TEST_F(AudioTest, SourcesEndingTogetherLeaveTheOthersTracked) {
    auto shortClip = AudioClip::Create("blip", 0.1f);
    AudioSource* first = MakeSource("A", shortClip.get());
    AudioSource* longer = MakeSource("B", clip.get());
    AudioSource* last = MakeSource("C", shortClip.get());
    for (AudioSource* source : {first, longer, last}) source->Play();
    EXPECT_EQ(AudioService::Current().playingCount(), 3u);

    world.StepSeconds(0.1f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(last->isPlaying());
    EXPECT_TRUE(longer->isPlaying());
    EXPECT_EQ(AudioService::Current().playingCount(), 1u);

    // Stopping it after the others have gone shows that its own entry in the service is still
    // found.
    longer->Stop();
    EXPECT_EQ(AudioService::Current().playingCount(), 0u);
}

TEST_F(AudioTest, OneShotsAreRecordedWithTheirScaleAndLeaveTheMainClipAlone) {
    auto shout = AudioClip::Create("shout", 2.f);
    AudioSource* source = MakeSource("Hero", clip.get());
    source->volume = 0.8f;
    source->PlayOneShot(shout.get(), 0.5f);
    // A one-shot does not count as the source playing; isPlaying speaks for the main clip alone.
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(shout.get());
    // A negative scale is treated as 0: the play is still recorded, at volume 0, instead of being
    // refused.
    source->PlayOneShot(shout.get(), -1.f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    const auto& plays = recorder().Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].kind, AudioPlayKind::OneShot);
    EXPECT_EQ(plays[0].clipName, "shout");
    // The recorded volume is the source's volume times the one-shot's scale: 0.8 x 0.5 = 0.4.
    // Without a scale it stays 0.8.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_EQ(plays[1].kind, AudioPlayKind::Play);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
    EXPECT_FLOAT_EQ(plays[3].volume, 0.f);
}

// The effective volume is the product of the source's volume, the listener's volume and the
// group's gain, or 0 when muted. Both volumes are capped at 1 before they count, so 0.8 with a
// listener at 2 stays 0.8, while a listener at 0.5 gives 0.4.
TEST_F(AudioTest, EffectiveVolume) {
    auto mixer = AudioMixer::Create("Main");
    AudioMixerGroup* master = mixer->AddGroup("Master");
    AudioMixerGroup* sfx = mixer->AddGroup("SFX", master);
    mixer->ExposeParameter("SfxVolume", 0.f, sfx);

    struct Case {
        const char* name;
        float volume;
        bool mute;
        float listener;
        float groupDb;  // NaN: no group
        float effective;
    };
    const float none = std::nanf("");
    const Case cases[] = {
        {"plain", 0.8f, false, 1.f, none, 0.8f},
        {"muted", 0.8f, true, 1.f, none, 0.f},
        {"listener silent", 0.8f, false, 0.f, none, 0.f},
        {"listener half", 0.8f, false, 0.5f, none, 0.4f},
        {"listener above 1 clamps", 0.8f, false, 2.f, none, 0.8f},
        {"volume above 1 clamps", 1.5f, false, 1.f, none, 1.f},
        {"group at 0 dB", 0.8f, false, 1.f, 0.f, 0.8f},
        {"group at -6 dB", 1.f, false, 1.f, -6.0206f, 0.5f},
        {"group at the floor", 1.f, false, 1.f, AudioMixerGroup::kSilenceDb, 0.f},
    };
    AudioSource* source = MakeSource("Speaker", clip.get());
    // One source serves all the cases, so each sets volume, mute, listener and group anew; a
    // setting left out would leak in from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->volume = c.volume;
        source->mute = c.mute;
        AudioListener::SetVolume(c.listener);
        source->outputAudioMixerGroup = std::isnan(c.groupDb) ? nullptr : sfx;
        if (!std::isnan(c.groupDb)) mixer->SetFloat("SfxVolume", c.groupDb);
        // Playing again adds a new record even though the source is already playing, so the last
        // record belongs to this case.
        source->Play();
        const AudioPlay& play = recorder().Plays().back();
        EXPECT_NEAR(play.effectiveVolume, c.effective, 1e-4f);
        EXPECT_EQ(play.group, std::isnan(c.groupDb) ? "" : "Master/SFX");
    }
}

// Covers a missing clip, a null one-shot, a disabled source and a clip that was released. In each
// case no record is made and the source does not count as playing.
TEST_F(AudioTest, RefusedPlaysWarnAndRecordNothing) {
    AudioSource* empty = MakeSource("Empty", nullptr);
    empty->Play();
    empty->PlayOneShot(nullptr);

    AudioSource* disabled = MakeSource("Disabled", clip.get());
    disabled->SetEnabled(false);
    disabled->Play();

    auto gone = AudioClip::Create("gone", 1.f);
    AudioSource* released = MakeSource("Released", gone.get());
    // This drops the last owner of the clip while the source still has it assigned. Play must
    // notice that instead of reading freed memory.
    gone.reset();
    released->Play();

    EXPECT_TRUE(recorder().Plays().empty());
    EXPECT_FALSE(empty->isPlaying() || disabled->isPlaying() || released->isPlaying());
    // The full message is compared, so rewording a warning in the engine means changing it here
    // too.
    EXPECT_TRUE(
        world.log().Contains("AudioSource.Play on 'Empty': no clip to play; assign one first."));
    EXPECT_TRUE(world.log().Contains(
        "AudioSource.Play on 'Disabled': the source is disabled or its object is inactive; "
        "enable it before playing."));
}

TEST_F(AudioTest, DestroyedSourceIsNoLongerTracked) {
    AudioSource* source = MakeSource("Doomed", clip.get());
    // Looping keeps the sound from ending by itself, so only the destruction can bring the count
    // to 0.
    source->loop = true;
    source->Play();
    Destroy(source->gameObject());
    // The frame lets the destruction be carried out before the checks. The record outlives the
    // source, and its handle then reads as false.
    world.StepFrame();

    EXPECT_EQ(AudioService::Current().playingCount(), 0u);
    EXPECT_FALSE(recorder().Plays()[0].source);
    world.StepSeconds(0.5f);  // the service must not touch the freed source
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEveryEnableAndDeactivationStops) {
    Engine& engine = world.engine();
    // Holds back the waking of new components until EndConstruction, so the clip and the loop flag
    // are already in place when play on awake starts the source. The flag is not set here: it is
    // on by default, which is why MakeSource turns it off.
    engine.BeginConstruction();
    GameObject* object = GameObject::Create("Ambience");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->loop = true;
    engine.EndConstruction();
    EXPECT_TRUE(source->isPlaying());

    world.StepSeconds(0.5f);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioService::Current().playingCount(), 0u);

    // Activating the object again is a new play from the start, not a resume at 0.5 s, and so it
    // adds a second record.
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_EQ(recorder().Plays().size(), 2u);
}

}  // namespace
}  // namespace engine::testing
