#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Frames of 1/8 s keep every sum of frame times exact.
class TweenTest : public testing::WorldTest {
protected:
    // Four frames make 0.5 s and eight make 1 s, so a tween is sampled at exactly the moments the
    // tests name.
    TweenTest() { world.frameTime = 0.125f; }

    // Sets the ease explicitly because a tween without one follows a curve; with Linear the value
    // is start + (end - start) * elapsed / duration. The start is whatever the getter returns when
    // the tween begins to move, so writing to the shared float beforehand changes the whole path.
    Tween FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.f;
    std::vector<std::string> calls;
    // Captures the name by value, so the callback can run long after the argument is gone. It also
    // holds the fixture pointer, which ties it to the lifetime of the running test.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(TweenTest, HelloTween) {
    Tween tween = FloatTo(10.f, 1.f).OnComplete(Note("complete"));
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_TRUE(tween.IsPlaying());
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_FALSE(tween.IsActive());  // auto-killed
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tween tween = FloatTo(10.f, 1.f).SetDelay(0.5f).OnStart(Note("start"));
    world.StepSeconds(0.25f);
    // The getter must see this 2 and not the 0 from creation: half way through, 2 + (10 - 2) * 0.5
    // gives the 6 expected below, while a start of 0 would give 5.
    value = 2.f;  // changed during the delay
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(calls.empty());
    world.StepSeconds(0.75f);  // 0.5 s past the delay
    EXPECT_FLOAT_EQ(value, 6.f);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

TEST_F(TweenTest, RelativeAddsTheEndToTheStartAndSpeedBasedTurnsDurationIntoSpeed) {
    value = 3.f;
    FloatTo(2.f, 1.f).SetRelative();
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(value, 5.f);

    // The first tween left the value at 5, so the distance to 15 is 10.
    Tween speed = FloatTo(15.f, 5.f).SetSpeedBased();  // 10 units at 5 per second
    // The duration depends on the distance, which is known once the start value has been read, so
    // one frame has to pass before Duration() is asked. That frame's 0.125 s and the 1.875 s below
    // add up to the full 2 s.
    world.StepFrame();
    EXPECT_FLOAT_EQ(speed.Duration(), 2.f);
    world.StepSeconds(1.875f);
    EXPECT_FLOAT_EQ(value, 15.f);
    EXPECT_FALSE(speed.IsActive());
}

// Each case is sampled in the middle of its second loop and again after the third. Yoyo runs back
// from 10 during loop 1, so it also shows 5 there, and with an odd number of loops it ends at 10.
// Incremental starts each loop where the last one ended: 10 + 5 = 15, then 30.
TEST_F(TweenTest, LoopsRestartYoyoOrAddUp) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    for (const Case& c : {Case{LoopType::Restart, 5.f, 10.f}, Case{LoopType::Yoyo, 5.f, 10.f},
                          Case{LoopType::Incremental, 15.f, 30.f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.f;
        int completes = 0;
        Tween tween = FloatTo(10.f, 1.f).SetLoops(3, c.type).OnComplete([&] { ++completes; });
        world.StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        world.StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        // Completion belongs to the whole tween and not to a single loop, so three loops count
        // once.
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthForever) {
    Tween tween = FloatTo(8.f, 1.f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    // Loops are numbered from 0, so even ones run forward: a quarter of the way from 0 to 8 is 2.
    // One second later an odd loop is a quarter of the way back from 8, which is 6.
    world.StepSeconds(100.25f);  // loop 100 runs forward
    EXPECT_FLOAT_EQ(value, 2.f);
    world.StepSeconds(1.f);  // loop 101 runs back
    EXPECT_FLOAT_EQ(value, 6.f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 101);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tween.Duration(), Mathf::Infinity);
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        value = 0.f;
        calls.clear();
        Tween tween = FloatTo(10.f, 1.f).OnComplete(Note("complete")).OnKill(Note("kill"));
        world.StepSeconds(0.5f);
        tween.Kill(complete);
        EXPECT_FLOAT_EQ(value, complete ? 10.f : 5.f);
        // A completing kill first jumps to the end value and reports completion, and then reports
        // the kill. A plain kill leaves the value where it was.
        const std::vector<std::string> expected = complete
                                                      ? std::vector<std::string>{"complete", "kill"}
                                                      : std::vector<std::string>{"kill"};
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(tween.IsActive());
        // Another second would be enough to finish the tween, so an unchanged value shows that a
        // killed tween writes nothing more.
        world.StepSeconds(1.f);
        EXPECT_FLOAT_EQ(value, complete ? 10.f : 5.f);
    }
}

TEST_F(TweenTest, StaleAndEmptyHandlesDoNothing) {
    Tween tween = FloatTo(10.f, 1.f);
    tween.Kill();
    // Gives the manager a frame to release the killed tween's slot before the next tween is
    // created.
    world.StepFrame();
    Tween reused = FloatTo(4.f, 1.f);  // may take the freed slot
    // The first handle points to a dead tween and the second never had one. If a call on the stale
    // handle reached the tween that reused its slot, the 3 s delay or the kill would keep the
    // value from arriving at 4 in one second.
    for (Tween* handle : {&tween, new Tween()}) {
        handle->SetDelay(3.f).SetLoops(-1).OnComplete(Note("stale"));
        handle->Pause();
        handle->Kill(true);
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_EQ(handle->Duration(), 0.f);
        if (handle != &tween) delete handle;
    }
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(value, 4.f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(reused.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaled = 0.f;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f);
    FloatTo(1.f, 1.f).SetUpdate(true);
    Tweens::DelayedCall(0.25f, Note("delayed"));
    // The last argument selects scaled time. The call above omits it and still fires at time scale
    // 0, so a delayed call ignores the scale by default.
    Tweens::DelayedCall(0.25f, Note("scaled delayed"), false);
    Time::SetTimeScale(0.f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_EQ(calls, std::vector<std::string>{"delayed"});
    Time::SetTimeScale(1.f);
    world.StepSeconds(0.5f);
    // This tween sets no ease: 1 - (1 - 0.5)^2 = 0.75. The half second spent at scale 0 added
    // nothing to its elapsed time.
    EXPECT_FLOAT_EQ(scaled, 0.75f);  // OutQuad at half way
    EXPECT_EQ(calls, (std::vector<std::string>{"delayed", "scaled delayed"}));
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndStartManyMore) {
    // Sized once and never resized, because the setters below keep references to its elements.
    std::vector<float> others(200, 0.f);
    Tween tween = FloatTo(10.f, 1.f).OnKill(Note("kill"));
    // Attached in a separate statement, once the handle that the callback kills has its value.
    tween.OnUpdate([&] {
        // The value reaches 5 on the fourth frame. The kill must hold from then on, so the
        // callback does not run again and start another 200 tweens.
        if (value < 5.f) return;
        tween.Kill();
        for (float& other : others)  // grows the slot table while this callback runs
            Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 1.f,
                              0.5f);
    });
    world.StepSeconds(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_FLOAT_EQ(others.front(), 1.f);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensSilently) {
    GameObject* object = GameObject::Create("mover");
    Transform* transform = object->transform();
    Tween tween = Tweens::To<Vector3>([transform] { return transform->position(); },
                                      [transform](Vector3 p) { transform->SetPosition(p); },
                                      Vector3(4, 0, 0), 1.f)
                      .SetTarget(transform)
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
    world.StepFrame();
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // Destruction is deferred, so two frames are stepped to get past it. The tween must be gone by
    // then without OnComplete or OnKill, since its setter would write to a dead transform.
    Destroy(object);
    world.StepFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(calls.empty());
}

class Owner : public MonoBehaviour {};

TEST_F(TweenTest, ALinkedTweenDiesWithItsOwnerAndNoCallbackRunsAfter) {
    // The owner goes between frames (gone at the end of the next one), from the tween's own
    // callback, or with its game object just before a kill early in the next frame.
    enum class Death { Later, InOwnCallback, BeforeKill };
    for (Death death : {Death::Later, Death::InOwnCallback, Death::BeforeKill}) {
        SCOPED_TRACE(static_cast<int>(death));
        calls.clear();
        Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
        Tween tween = FloatTo(1.f, 1.f).SetLink(owner).OnKill(Note("kill"));
        // The callbacks refer to locals of this loop pass, so the tween has to be dead before the
        // pass ends; the IsActive check at the bottom confirms it.
        tween.OnUpdate([&, owner] {
            calls.push_back("update");
            if (death == Death::InOwnCallback) Destroy(owner);
            if (death == Death::BeforeKill) Destroy(owner->gameObject());
        });
        tween.OnComplete(Note("complete"));
        // The hook runs in the Input phase. In the first frame the list is still empty, so it does
        // nothing; in the second it asks for a completing kill on a tween whose owner is already
        // gone, and neither "complete" nor "kill" may appear.
        const int hook = world.engine().AddHook(FramePhase::Input, [&] {
            if (death == Death::BeforeKill && !calls.empty()) tween.Kill(true);
        });
        world.StepFrame();
        if (death == Death::Later) Destroy(owner);
        world.StepFrames(10);
        world.engine().RemoveHook(hook);
        // With Later the owner is destroyed after frame one but lives until the end of frame two,
        // so a second update runs. In the other two cases the first update is also the last.
        EXPECT_EQ(calls, std::vector<std::string>(death == Death::Later ? 2 : 1, "update"));
        EXPECT_FALSE(tween.IsActive());
    }
    Owner* kept = GameObject::Create("kept")->AddComponent<Owner>();
    FloatTo(2.f, 0.25f).SetLink(kept->gameObject()).OnComplete(Note("kept"));
    world.StepFrames(3);
    EXPECT_EQ(calls.back(), "kept");
    EXPECT_FALSE(Tweens::IsTweening(kept->gameObject()));  // a link is no target
}

// Each kill returns how many tweens it ended, so the counts 2, 1, 1 and the final 1 account for
// all five tweens and show that no call reached beyond its own target or id.
TEST_F(TweenTest, KillByTargetOrIdLeavesTheRest) {
    GameObject* object = GameObject::Create("target");
    FloatTo(1.f, 1.f).SetTarget(object);
    FloatTo(1.f, 1.f).SetTarget(object);
    Tween byInt = FloatTo(1.f, 1.f).SetId(7);
    Tween byName = FloatTo(1.f, 1.f).SetId("fade");
    Tween other = FloatTo(1.f, 1.f);
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill("fade"), 1);
    EXPECT_FALSE(byInt.IsActive());
    EXPECT_FALSE(byName.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST_F(TweenTest, PauseGotoAndRestart) {
    // Without auto-kill the tween stays active after completing, which is what lets Restart run it
    // a second time.
    Tween tween = FloatTo(10.f, 1.f).SetAutoKill(false).OnComplete(Note("complete"));
    world.StepSeconds(0.25f);
    tween.Pause();
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    // Goto applies the value at once, even while paused, so no frame is needed before the check.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.75f);
    tween.Play();
    world.StepSeconds(0.25f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.f);
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(TweenTest, RestartWaitsOutTheDelayAgain) {
    Tween tween = FloatTo(10.f, 1.f).SetDelay(0.25f).SetAutoKill(false);
    world.StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(value, 5.f);
    tween.Restart();
    // This quarter second is spent in the delay, so the value stays at the start; without the
    // delay it would already be 2.5.
    world.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(value, 0.f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
}

// Setters run on the frame's common path too, so they may throw or kill their own tween there.
TEST_F(TweenTest, ASetterMayThrowOrKillItsOwnTween) {
    float killed = 0.f;
    // Declared before it is assigned because the setter captures it by reference and needs the
    // finished handle when it runs.
    Tween self;
    self = Tweens::To<float>([&] { return killed; },
                             [&](float v) {
                                 killed = v;
                                 if (v >= 5.f) self.Kill();
                             },
                             10.f, 1.f)
               .SetEase(Ease::Linear)
               .OnKill(Note("kill"));
    Tweens::To<float>([this] { return value; },
                      [this](float v) {
                          value = v;
                          // An exact comparison works here: the frames advance the value by 1.25,
                          // and the fourth lands on 5. The value is stored before the throw, and
                          // the later frames still carry it to 10.
                          if (v == 5.f) throw std::runtime_error("bad setter");
                      },
                      10.f, 1.f)
        .SetEase(Ease::Linear);
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(killed, 5.f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_TRUE(world.log().ContainsError("bad setter"));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    // Throws on every update, so reaching 10 shows that a failing callback neither stops the tween
    // nor holds back its value.
    FloatTo(10.f, 1.f).OnUpdate([] { throw std::runtime_error("bad update"); });
    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_TRUE(world.log().ContainsError("bad update"));
}

// Drivers of every size (made beside their slot or on the heap) let go of what their setters hold
// once the tween is gone, and a recycled slot drives its new tween only.
TEST_F(TweenTest, ADeadTweensDriverLetsGoOfItsSetterWhateverItsSize) {
    auto held = std::make_shared<float>(0.f);
    std::array<float, 64> bulk{};  // too big for any cell
    std::vector<Tween> tweens = {
        Tweens::To<float>([] { return 0.f; }, [held](float v) { *held = v; }, 1.f, 1.f),
        Tweens::To<Vector3>([] { return Vector3::zero; },
                            std::function<void(Vector3)>([held](Vector3 v) { *held = v.x; }),
                            Vector3::one, 1.f),
        Tweens::To<float>([] { return 0.f; }, [held, bulk](float v) { *held = v + bulk[0]; }, 1.f,
                          1.f)};
    world.StepSeconds(0.25f);
    ASSERT_EQ(held.use_count(), 4);
    for (Tween& tween : tweens) tween.Kill();
    world.StepFrame();
    EXPECT_EQ(held.use_count(), 1);

    FloatTo(8.f, 1.f);  // takes a freed slot
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 4.f);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenTest, IntAndColorTweensInterpolateTheirValues) {
    int count = 0;
    Color color = Color::black;
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::white, 1.f)
        .SetEase(Ease::Linear);
    world.StepSeconds(0.375f);
    EXPECT_EQ(count, 4);  // 3.75 rounds to 4
    EXPECT_NEAR(color.r, 0.375f, 1e-6f);
    EXPECT_FLOAT_EQ(color.a, 1.f);
}

}  // namespace
}  // namespace engine
