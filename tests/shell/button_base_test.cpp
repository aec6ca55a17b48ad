/*
 * Checks a button's press feedback, its click and its pulse with a scripted pointer. A press
 * shrinks the face, and a release over the button raises the click with sound and haptic, while
 * leaving or releasing lets the face grow back. Fixture counters and the audio recorder show what
 * was raised. The pulse tests reuse the fixture but watch the button's own scale instead of the
 * face's, stepping frame by frame to catch its extremes.
 */
#include "shell/button_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "shell/audio_manager.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

using engine::testing::UiTest;

// A 200 x 200 button at (100, 100) with a child face that shrinks, and an audio manager that
// knows the button sound. The clock is stopped: buttons must work on screens that freeze time.
class ButtonBaseTest : public UiTest {
protected:
    void SetUp() override {
        // Nothing hands this manager to the button, yet its sound depends on it: with the object
        // destroyed, a click makes no sound.
        audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        audio->AllAudioTypes = {{AudioType::Button, click.get(), 1.f, nullptr}};
        button = MakeImage("button", canvas, {100, 100, 200, 200})
                     ->gameObject()
                     ->AddComponent<ButtonBase>();
        button->AnimationObject = face;
        button->OnClickEvent.Add([this] { ++clicks; });
        button->OnFingerDownEvent.Add([this] { ++fingerDowns; });
        // Stepping the world still advances unscaled time, so the shrinking and growing run. Pulse
        // tests with a delay must set the scale back to 1, because the delay counts game time.
        Time::SetTimeScale(0.f);
    }

    float FaceScale() const { return face->localScale().x; }
    std::size_t Sounds() const { return AudioService::Current().recorder().Plays().size(); }
    std::size_t Haptics() const { return AudioService::Current().recorder().HapticPlays().size(); }

    Canvas* canvas = MakeCanvas("canvas");
    Transform* face = MakeRect("face", canvas, {100, 100, 200, 200});
    std::shared_ptr<AudioClip> click = AudioClip::Create("click", 0.1f);
    AudioManager* audio = nullptr;
    ButtonBase* button = nullptr;
    int clicks = 0;
    int fingerDowns = 0;
};

TEST_F(ButtonBaseTest, ClickWithStoppedTimeShrinksSoundsBuzzesRaisesAndGrowsBack) {
    // (200, 200) is the middle of the button, which spans 100 to 300 on both axes.
    script.Press({200, 200});
    world.StepFrames(1);
    EXPECT_EQ(fingerDowns, 1);
    world.StepFrames(6);  // 0.1 s: half way on unscaled time
    EXPECT_LT(FaceScale(), 1.f);
    EXPECT_GT(FaceScale(), 0.9f);
    // The shrink takes 0.2 s in all, so by now it rests at 0.9. No click has been raised yet,
    // since that waits for the release.
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(FaceScale(), 0.9f);
    EXPECT_EQ(clicks, 0);

    script.Release();
    world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(Sounds(), 1u);
    EXPECT_EQ(AudioService::Current().recorder().Plays()[0].clipName, "click");
    ASSERT_EQ(Haptics(), 1u);
    EXPECT_EQ(AudioService::Current().recorder().HapticPlays()[0].type, HapticType::SoftImpact);
    world.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(FaceScale(), 1.f);
    EXPECT_EQ(clicks, 1);  // the exit after the click changes nothing
}

TEST_F(ButtonBaseTest, PressAndDragOffShrinksAndReturnsWithoutAClick) {
    script.Press({200, 200});
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(FaceScale(), 0.9f);
    // (600, 600) lies outside the button. Leaving it grows the face back while the finger is still
    // down, and the later release raises nothing.
    script.Move({600, 600});
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(FaceScale(), 1.f);
    script.Release();
    world.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(Haptics(), 0u);
}

TEST_F(ButtonBaseTest, DisabledButtonNeitherShrinksNorSoundsNorRaises) {
    // Disabled before the press, so the face must not even begin to shrink.
    button->Enable = false;
    script.Press({200, 200});
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(FaceScale(), 1.f);
    script.Release();
    world.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(Haptics(), 0u);
}

TEST_F(ButtonBaseTest, DisablingWhilePressedStillLetsTheFaceGrowBack) {
    script.Press({200, 200});
    world.StepSeconds(0.3f);
    // Disabled between press and release: the click is dropped, but the release must still undo
    // the shrink or the face would stay at 0.9.
    button->Enable = false;
    script.Release();
    world.StepSeconds(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(FaceScale(), 1.f);
}

TEST_F(ButtonBaseTest, ClickWithoutFaceOrSubscribersStillSoundsAndBuzzes) {
    button->AnimationObject = nullptr;
    // Also removes the counter that SetUp added, so the single click counted at the end comes from
    // the subscriber added below.
    button->OnClickEvent.Clear();
    Click({200, 200});
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(Haptics(), 1u);
    EXPECT_FLOAT_EQ(FaceScale(), 1.f);

    button->OnClickEvent.Add([this] { ++clicks; });
    Click({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonBaseTest, MissingAudioManagerIsPassedOver) {
    Destroy(audio->gameObject());
    // Lets the destruction take effect before the click. The haptic and the event do not depend on
    // the audio manager and must still come.
    world.StepFrames(1);
    Click({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Haptics(), 1u);
    EXPECT_EQ(Sounds(), 0u);
}

// The pulse: a looping punch of the button's own scale, measured over whole cycles.
class ButtonPulseTest : public ButtonBaseTest {
protected:
    Transform* Own() const { return button->transform(); }
    // Lowest and highest x scale seen over `seconds`.
    std::pair<float, float> ScaleRange(float seconds) {
        // Starting from the present scale gives a right answer even if no frame is stepped, and a
        // pulse that never moves returns two equal values.
        float low = Own()->localScale().x, high = low;
        // The division is cut to whole frames: 0.5 s at 0.02 s a frame would be 25 steps.
        const int frames = static_cast<int>(seconds / world.frameTime);
        for (int i = 0; i < frames; ++i) {
            world.StepFrame();
            low = std::min(low, Own()->localScale().x);
            high = std::max(high, Own()->localScale().x);
        }
        return {low, high};
    }
};

TEST_F(ButtonPulseTest, PulseWaitsForGameTimeThenPunchesByTheRatioOnUnscaledTime) {
    Time::SetTimeScale(1.f);
    Own()->SetLocalScale({2.f, 2.f, 2.f});
    button->StartPulse(0.5f, 10);
    // 0.45 s stays short of the 0.5 s delay, so the scale must still be the rest scale of 2. The
    // 0.1 s below then carries it past the start.
    auto [low, high] = ScaleRange(0.45f);
    EXPECT_FLOAT_EQ(high, 2.f);

    world.StepSeconds(0.1f);
    Time::SetTimeScale(0.f);  // once started it goes on with time stopped
    std::tie(low, high) = ScaleRange(4.f);
    EXPECT_GE(low, 2.f - 1e-4f);  // no elasticity: never below the rest scale
    // The punch is 2 / 10; the decaying swing peaks at about 0.77 of it.
    EXPECT_GT(high, 2.14f);
    // Rest scale 2 plus the full punch of 2 / 10 gives the ceiling of 2.2; a peak at 0.77 of the
    // punch would reach about 2.15.
    EXPECT_LE(high, 2.2f);
}

TEST_F(ButtonPulseTest, KillPulseKeepsOrResetsTheScale) {
    // With a delay of 0 the pulse starts even though the clock is stopped.
    button->StartPulse(0.f, 10);
    world.StepSeconds(0.5f);
    button->KillPulse(false);
    const float stopped = Own()->localScale().x;
    EXPECT_GT(stopped, 1.f);
    // Both ends equal the frozen scale exactly, so the killed pulse neither moves on nor drifts
    // back to rest.
    EXPECT_EQ(ScaleRange(2.f), std::make_pair(stopped, stopped));

    button->StartPulse(0.f, 10);
    world.StepSeconds(0.5f);
    button->KillPulse(true);
    // The second pulse was started on the frozen scale above 1, yet the reset returns to 1 and not
    // to that scale.
    EXPECT_EQ(Own()->localScale(), Vector3::one);
    EXPECT_EQ(ScaleRange(2.f), std::make_pair(1.f, 1.f));
}

TEST_F(ButtonPulseTest, RestartingOrKillingDuringTheDelayLeavesNoPulseBehind) {
    Time::SetTimeScale(1.f);
    button->StartPulse(0.f, 10);
    world.StepSeconds(0.3f);
    button->StartPulse(0.f, 10);  // replaces the first pulse
    world.StepSeconds(0.3f);
    // One kill has to end everything: had the first pulse lived on beside the second, the scale
    // would keep moving over the next 2 s.
    button->KillPulse(true);
    EXPECT_EQ(ScaleRange(2.f), std::make_pair(1.f, 1.f));

    button->StartPulse(1.f, 10);
    world.StepSeconds(0.5f);
    button->KillPulse(false);  // still waiting: it never starts
    // The 2 s watched reach well past the moment, 0.5 s away, when the pulse would have begun. The
    // kill did not reset, so a scale of 1 shows that nothing ever moved it.
    EXPECT_EQ(ScaleRange(2.f), std::make_pair(1.f, 1.f));
}

TEST_F(ButtonPulseTest, PulseFromSceneDataStartsWithTheButton) {
    GameObject* object = GameObject::Create("pulsing");
    // Inactive while being built, so that isPulse is already set when the component wakes; on an
    // active object it would wake before the flag is written.
    object->SetActive(false);
    object->AddComponent<ButtonBase>()->isPulse = true;
    object->SetActive(true);
    world.StepSeconds(0.5f);
    EXPECT_GT(object->transform()->localScale().x, 1.f);
}

// The punch is the scale divided by the ratio, so 0 gives no usable size. The call logs an error
// and leaves the scale alone.
TEST_F(ButtonPulseTest, RatioZeroIsRefusedWithAnError) {
    button->StartPulse(0.f, 0);
    EXPECT_TRUE(world.log().ContainsError("ratio 0"));
    EXPECT_EQ(ScaleRange(1.f), std::make_pair(1.f, 1.f));
}

}  // namespace
}  // namespace game
