/*
 * Plays sequences of tweens and callbacks on a stepped clock and checks values and callback order.
 * The tests build linear tweens on two floats and log callbacks by name into one list, so the list
 * shows what ran and in which order. They cover timeline building, long frames, looping, killing,
 * and the rules on what may be added and when. A sequence has to be assembled before the first
 * frame that runs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class SequenceTest : public testing::WorldTest {
protected:
    // An eighth of a second is exact in binary, so steps land exactly on the timeline's
    // boundaries.
    SequenceTest() { world.frameTime = 0.125f; }

    // The tween keeps a reference to the target, so the float must outlive it. The start value is
    // read when the tween starts, not here.
    Tween To(float& target, float end, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; },
                                 end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    float a = 0.f;
    float b = 0.f;
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    Sequence sequence = Tweens::Sequence();
    sequence
        .Append(To(a, 1.f, 1.f).OnComplete(Note("a done")))        // [0, 1]
        .Join(To(b, 1.f, 0.5f).OnComplete(Note("b done")))         // [0, 0.5]
        .AppendInterval(0.5f)                                      // to 1.5
        .AppendCallback(Note("interval over"))                     // at 1.5
        .Append(To(a, 3.f, 1.f).OnComplete(Note("a again done")))  // [1.5, 2.5], starts at 1
        .InsertCallback(0.25f, Note("inserted"))
        .PrependInterval(0.5f);  // everything half a second later
    sequence.OnComplete(Note("sequence done"));
    // 0.5 prepended + 1 + 0.5 + 1 = 3; the joined tween and the inserted callback fit inside and
    // add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.f);

    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(a, 0.f);
    world.StepSeconds(0.5f);  // 1.0
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.f);
    world.StepSeconds(1.f);  // 2.0: the second tween of a is halfway from 1 to 3
    EXPECT_FLOAT_EQ(a, 1.f);
    world.StepSeconds(0.5f);  // 2.5
    // Half a second into the second tween of a: 1 + 0.5 * (3 - 1) = 2.
    EXPECT_FLOAT_EQ(a, 2.f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(a, 3.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"inserted", "b done", "a done", "interval over",
                                               "a again done", "sequence done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingItPassesInTimeOrder) {
    // One frame is longer than the whole 0.3 s timeline, and the items are added out of order, so
    // the result depends on sorting by time.
    world.frameTime = 1.f / 3.f;
    Sequence sequence = Tweens::Sequence();
    sequence.InsertCallback(0.3f, Note("0.3"))
        .InsertCallback(0.1f, Note("0.1"))
        .Insert(0.f, To(a, 1.f, 0.2f).OnComplete(Note("tween done")))
        .InsertCallback(0.f, Note("0"));
    world.StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "0.1", "tween done", "0.3"}));
    EXPECT_FLOAT_EQ(a, 1.f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndCallbacksOnlyForward) {
    Sequence sequence = Tweens::Sequence();
    sequence.Append(To(a, 1.f, 0.5f)).Append(To(a, 2.f, 0.5f)).AppendCallback(Note("end"));
    sequence.SetLoops(2, LoopType::Yoyo);
    world.StepSeconds(1.25f);  // a quarter into the way back
    // One pass takes 1 s, so 1.25 s is position 0.75 on the way back, halfway through the second
    // tween.
    EXPECT_FLOAT_EQ(a, 1.5f);
    world.StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(a, 0.f);
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
}

TEST_F(SequenceTest, RestartLoopsReplayNestedTweensFromTheirFirstStart) {
    Sequence sequence = Tweens::Sequence();
    sequence.Append(To(a, 4.f, 1.f)).AppendCallback(Note("loop"));
    sequence.SetLoops(3);
    world.StepSeconds(1.5f);
    // Halfway through the second loop. The tween replays from the 0 it read in the first loop;
    // reading the start again would give 4 and leave nothing to animate.
    EXPECT_FLOAT_EQ(a, 2.f);
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(a, 4.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"loop", "loop", "loop"}));
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHoldsAndNestedTweensCannotBeControlled) {
    Tween nested = To(a, 1.f, 1.f).OnKill(Note("nested killed"));
    Sequence sequence = Tweens::Sequence();
    sequence.Append(nested).OnKill(Note("sequence killed"));
    world.StepSeconds(0.25f);
    // The sequence controls this tween, so the call is refused and logged.
    nested.Kill();
    EXPECT_TRUE(nested.IsActive());
    EXPECT_FALSE(world.log().Lines().empty());
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
    // Nested kill callbacks run before the sequence's own.
    EXPECT_EQ(calls, (std::vector<std::string>{"nested killed", "sequence killed"}));
    world.StepSeconds(1.f);
    // A plain kill leaves the value where it was, a quarter of the way.
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, KillWithCompleteLandsOnTheEndAndRunsOnlyTheSequencesOwnCallbacks) {
    Sequence inner = Tweens::Sequence();
    inner.Append(To(b, 3.f, 0.5f).OnComplete(Note("deep complete")))
        .AppendCallback(Note("deep callback"));
    Sequence sequence = Tweens::Sequence();
    sequence
        .Append(To(a, 1.f, 1.f)
                    .OnStart(Note("a start"))
                    .OnComplete(Note("a complete"))
                    .OnKill(Note("a kill")))
        .AppendCallback(Note("callback"))
        .Append(inner)
        .InsertCallback(1.8f, Note("late callback"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    world.StepSeconds(0.5f);
    // Drops the start callback that has already run, leaving just what the kill triggers.
    calls.clear();
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 3.f);
    // Values jump to their ends, even in the inner sequence, but the timeline callbacks and nested
    // completion callbacks still ahead are skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "a kill", "kill"}));  // as a plain kill
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAddedAndOnlyBeforeTheSequenceStarts) {
    Tween running = To(b, 1.f, 1.f);
    // One frame is enough for the tween to count as started.
    world.StepFrame();
    Sequence sequence = Tweens::Sequence();
    sequence.Append(running);
    EXPECT_TRUE(world.log().ContainsError("only a live tween that has not started"));
    // Cleared so the next check cannot match the first error.
    world.log().Clear();
    // The 1 s interval keeps the sequence running past the next frame, so the refusal below is for
    // having started, not for having ended.
    sequence.AppendInterval(1.f);
    world.StepFrame();
    sequence.Append(To(a, 1.f, 1.f));
    EXPECT_TRUE(world.log().ContainsError("already started"));
}

}  // namespace
}  // namespace engine
