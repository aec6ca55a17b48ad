/*
 * Tests the frame clock, events, the main-thread queue and seeded random numbers. The clock tests
 * step a world, let FixedUpdate and Update record what they saw, and compare that with step counts
 * worked out by hand. The event tests change the handler list from inside Invoke or destroy
 * subscribers, and check both who was called and what stays in the list. A world is needed just
 * where components take part; the plain event, queue and random tests run without one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class FixedCounter : public MonoBehaviour {
public:
    int fixedSteps = 0;
    std::vector<int> perFrame;
    void FixedUpdate() override { ++fixedSteps; }
    // Reading and resetting in one go makes each entry the number of fixed steps since the
    // previous Update.
    void Update() override { perFrame.push_back(std::exchange(fixedSteps, 0)); }
};

using FrameTest = testing::WorldTest;

TEST_F(FrameTest, FixedStepsFollowScaledTime) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    Time::SetTimeScale(1.1f);
    Time::SetFixedDeltaTime(0.022f);
    world.StepFrames(120);  // 2 s real, 2.2 s scaled: 100 steps of 0.022 s
    int total = 0;
    for (int steps : counter->perFrame) {
        // A frame adds 1.1 / 60 = 0.0183 s of scaled time, less than one step of 0.022 s, so no
        // frame can owe two steps.
        EXPECT_LE(steps, 1);
        total += steps;
    }
    // One step of leeway, since rounding may push the last step just past the final frame.
    EXPECT_NEAR(total, 100, 1);

    counter->perFrame.clear();
    Time::SetTimeScale(0.f);
    world.StepFrames(10);
    // Update goes on at time scale 0: ten frames leave ten entries, none with a fixed step.
    EXPECT_EQ(counter->perFrame, std::vector<int>(10, 0));
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.f);
}

class FixedClock : public MonoBehaviour {
public:
    struct Step {
        double time, fixedTime, deltaTime;
    };
    std::vector<Step> steps;
    std::size_t switchAt = 5;
    void FixedUpdate() override {
        steps.push_back({Time::timeAsDouble(), Time::fixedTime(), Time::deltaTime()});
        // Runs inside the fifth step, which has already recorded its 0.02 s. The entry at index 5
        // is the first to show 0.01 s.
        if (steps.size() == switchAt) Time::SetFixedDeltaTime(0.01f);
    }
};

TEST_F(FrameTest, FixedStepsReadTheFixedClockAndAStepChangeAppliesFromTheNextStep) {
    world.frameTime = 0.05f;  // two or three fixed steps a frame, so the change lands mid-frame
    auto* clock = GameObject::Create("c")->AddComponent<FixedClock>();
    world.StepFrames(20);  // 1 s
    ASSERT_GT(clock->steps.size(), clock->switchAt);
    double sum = 0.0;
    for (std::size_t i = 0; i < clock->steps.size(); ++i) {
        const FixedClock::Step& step = clock->steps[i];
        sum += step.deltaTime;
        // Inside FixedUpdate the ordinary clock has to read the same as the fixed one. Both are
        // compared as floats, so tiny differences between the doubles do not matter.
        EXPECT_FLOAT_EQ(static_cast<float>(step.time), static_cast<float>(step.fixedTime)) << i;
        EXPECT_NEAR(step.fixedTime, sum, 1e-5) << i;  // the clock moves by the step it reports
        EXPECT_FLOAT_EQ(static_cast<float>(step.deltaTime), i < clock->switchAt ? 0.02f : 0.01f)
            << i;
    }
    // 5 steps of 0.02 s, then 0.01 s steps for the rest of the second.
    EXPECT_NEAR(static_cast<double>(clock->steps.size()), 5 + 90, 1);
}

TEST_F(FrameTest, FrameTimeIsCappedAtAThirdOfASecond) {
    // Far above the cap, so the delta must report the cap and not the 2 s that the frame took.
    world.frameTime = 2.f;
    world.StepFrame();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime);
}

TEST(EventTest, HandlersRunInOrderTwiceWhenAddedTwiceAndRemoveTakesTheLastMatch) {
    struct Listener {
        std::vector<int>* out;
        void Hear(int v) { out->push_back(v); }
    };
    std::vector<int> heard;
    Listener listener{&heard};
    Event<int> event;
    event.Invoke(0);  // safe with no handlers
    event.Add(&listener, &Listener::Hear);
    event.Add([&](int v) { heard.push_back(v * 10); });
    event.Add(&listener, &Listener::Hear);
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 1}));
    heard.clear();
    // Of Hear, lambda, Hear the last one goes, so the next Invoke gives 2, 20. Taking out the
    // first match would give 20, 2.
    event.Remove(&listener, &Listener::Hear);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{2, 20}));
}

TEST(EventTest, HandlersChangingTheListDuringInvokeApplyNextTime) {
    Event<> event;
    int calls = 0;
    HandlerKey self;
    // The handler captures self by reference because its key exists only after Add has returned;
    // it is set by the time Invoke runs the handler.
    self = event.Add([&] {
        ++calls;
        event.Remove(self);
        // Added during Invoke, so it waits for the next one: the first Invoke leaves 1, the second
        // adds 100 and makes 101, with the removed handler no longer counting.
        event.Add([&] { calls += 100; });
    });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    event.Invoke();
    EXPECT_EQ(calls, 101);
}

class Subscriber : public MonoBehaviour {
public:
    int* heard = nullptr;
    void Hear(int value) { *heard += value; }
};

class EventSubscriberTest : public testing::WorldTest {};

TEST_F(EventSubscriberTest, ADestroyedSubscriberNeverRunsAndItsHandlerIsDropped) {
    int heard = 0;
    Event<int> event;
    auto* alive = GameObject::Create("alive")->AddComponent<Subscriber>();
    auto* doomed = GameObject::Create("doomed")->AddComponent<Subscriber>();
    alive->heard = doomed->heard = &heard;
    event.Add(alive, &Subscriber::Hear);
    event.Add(doomed, &Subscriber::Hear);
    event.Invoke(1);
    EXPECT_EQ(heard, 2);

    Destroy(doomed->gameObject());
    world.StepFrame();
    event.Invoke(10);
    // Only the living subscriber adds its 10 to the 2 from before; a call to the destroyed one
    // would have made 22.
    EXPECT_EQ(heard, 12);
    // The dead handler is not just skipped but taken out of the list.
    EXPECT_EQ(event.Count(), 1u);
}

class SelfRemover : public MonoBehaviour {
public:
    Event<>* event = nullptr;
    int calls = 0;
    void Hear() {
        ++calls;
        Destroy(this);
    }
    // OnDisable still has a live this pointer, which together with the method identifies the
    // handler to remove.
    void OnDisable() override { event->Remove(this, &SelfRemover::Hear); }
};

TEST_F(EventSubscriberTest, HandlersThatRemoveAndDestroyThemselvesEachRunOnce) {
    Event<> event;
    std::vector<SelfRemover*> removers;
    int plain = 0;
    for (int i = 0; i < 4; ++i) {
        auto* remover = GameObject::Create("remover")->AddComponent<SelfRemover>();
        remover->event = &event;
        event.Add(remover, &SelfRemover::Hear);
        removers.push_back(remover);
        // Plain handlers sit between the removers, so a list that shifted during Invoke would skip
        // or repeat some and miss the count of 4.
        event.Add([&] { ++plain; });
    }
    std::vector<int> calls;
    // Added last, so it reads the counts after the removers have run but still inside Invoke,
    // while the components exist. After the next frame these pointers must not be used.
    const HandlerKey tally = event.Add([&] {
        for (SelfRemover* remover : removers) calls.push_back(remover->calls);
    });
    event.Invoke();
    event.Remove(tally);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(plain, 4);
    world.StepFrame();
    // Nine handlers were added: the tally was removed by key and four went with their components,
    // which leaves the four plain ones.
    EXPECT_EQ(event.Count(), 4u);
    event.Invoke();
    EXPECT_EQ(plain, 8);
}

TEST(MainThreadQueueTest, CallbacksFromOtherThreadsRunInOrderOnDrain) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) queue.Enqueue([&order, i] { order.push_back(i); });
    });
    // Joining first means that all 100 callbacks are queued before Drain. They run on this thread,
    // so order needs no lock.
    producer.join();
    queue.Enqueue([&] { queue.Enqueue([&] { order.push_back(-1); }); });
    queue.Drain();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(queue.Pending(), 1u);  // queued while draining: waits for the next drain
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndEmptyRangesGiveTheMinimum) {
    SeededRandom random(7);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.RangeInt(0, 3);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
    }
    // With an empty or reversed range the first argument comes back: (5, 5) and (5, 2) both give
    // 5.
    EXPECT_EQ(random.RangeInt(5, 5), 5);
    EXPECT_EQ(random.RangeInt(5, 2), 5);
    // Equal seeds must give equal sequences, so the floats are compared exactly.
    SeededRandom a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.RangeFloat(0.f, 1.f), b.RangeFloat(0.f, 1.f));
}

}  // namespace
}  // namespace engine
