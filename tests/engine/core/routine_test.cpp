/*
 * Exercises coroutines started on a host component and tasks that have no host: when they resume,
 * which clock their waits follow and what ends them. Routine bodies append labels to the fixture's
 * steps list, and the tests advance the world and compare that list with the expected order. A
 * routine runs at once up to its first wait, so tests interested in later frames clear the list
 * after starting. Host routines end when the host is destroyed or its object is deactivated, while
 * a task ends by completing or with the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class Host : public MonoBehaviour {};

class RoutineTest : public testing::WorldTest {
public:
    // The base fixture is constructed before this initializer runs, so the world already exists
    // when the object is created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> steps;

    // label is taken by value, so the coroutine keeps its own copy across the wait. The function
    // pointer is called when the body reaches the wait, not when the routine is made.
    Routine Steps(std::string label, RoutineAwaiter (*wait)()) {
        steps.push_back(label + ":begin");
        co_await wait();
        steps.push_back(label + ":end");
    }
    Routine Seconds(float seconds) {
        co_await WaitForSeconds(seconds);
        steps.push_back("seconds");
    }
    Routine Forever(std::string label) {
        for (;;) {
            // Writes once while starting and then once for each frame in which it resumes, so
            // counting labels counts resumes.
            steps.push_back(label);
            co_await NextFrame();
        }
    }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNextFramePassesAtTimeScaleZero) {
    host->StartCoroutine(Steps("a", &NextFrame));
    EXPECT_EQ(steps, (std::vector<std::string>{"a:begin"}));
    Time::SetTimeScale(0.f);
    world.StepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a:begin", "a:end"}));
}

TEST_F(RoutineTest, ScaledWaitsStallAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    host->StartCoroutine(Seconds(0.5f));
    // Takes the list as a parameter and not as a capture: captures live in the lambda object,
    // which is gone after this statement, while the reference kept in the coroutine frame stays
    // valid.
    Routine realtime = [](std::vector<std::string>& out) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        out.push_back("realtime");
    }(steps);
    host->StartCoroutine(std::move(realtime));
    Time::SetTimeScale(0.f);
    world.StepSeconds(1.f);
    // One second passes both delays in real time, but the scaled clock has not moved, so the other
    // wait still has its full 0.5 s to go.
    EXPECT_EQ(steps, (std::vector<std::string>{"realtime"}));
    Time::SetTimeScale(1.f);
    world.StepSeconds(0.6f);
    EXPECT_EQ(steps, (std::vector<std::string>{"realtime", "seconds"}));
}

TEST_F(RoutineTest, RoutinesDueTogetherResumeInStartOrder) {
    host->StartCoroutine(Forever("x"));
    // Started on another object between x and z. Resuming host by host would give x, z, y, so the
    // expected order can only follow the starts.
    GameObject::Create("other")->AddComponent<Host>()->StartCoroutine(Forever("y"));
    host->StartCoroutine(Forever("z"));
    steps.clear();
    world.StepFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"x", "y", "z", "x", "y", "z"}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Coroutine self;
    Routine body = [](Host* h, Coroutine& me, std::vector<std::string>& out) -> Routine {
        // me refers to self, which is assigned after StartCoroutine returns. Waiting a frame first
        // makes sure that the handle is set when it is used.
        co_await NextFrame();
        h->StopCoroutine(me);
        out.push_back("after stop");
        co_await NextFrame();
        out.push_back("never");
    }(host, self, steps);
    self = host->StartCoroutine(std::move(body));
    world.StepFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"after stop"}));
}

TEST_F(RoutineTest, StopByNameIsPerComponentAndOnlyForNamedRoutines) {
    // A second Host on the same object, so that the name is shown to belong to the component and
    // not to the object.
    Host* other = host->gameObject()->AddComponent<Host>();
    host->StartCoroutine("Loop", Forever("mine"));
    host->StartCoroutine(Forever("unnamed"));
    other->StartCoroutine("Loop", Forever("theirs"));
    steps.clear();
    host->StopCoroutine("Loop");
    world.StepFrame();
    // The unnamed routine of host and the routine of the same name on other both go on.
    EXPECT_EQ(steps, (std::vector<std::string>{"unnamed", "theirs"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    host->StartCoroutine(Forever("r"));
    host->SetEnabled(false);
    steps.clear();
    world.StepFrame();
    // The routine still resumes once in the frame although its host component is disabled.
    EXPECT_EQ(steps.size(), 1u);
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);  // reactivation restarts nothing
    steps.clear();
    world.StepFrames(2);
    EXPECT_TRUE(steps.empty());
    host->gameObject()->SetActive(false);
    // Starting on an inactive object yields a handle that tests false and logs an error.
    EXPECT_FALSE(host->StartCoroutine(Forever("late")));
    EXPECT_TRUE(world.log().ContainsError("inactive"));
}

TEST_F(RoutineTest, RoutinesOfADestroyedHostAreDroppedAndNeverResume) {
    Host* sibling = host->gameObject()->AddComponent<Host>();
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    host->StartCoroutine(Forever("own"));
    host->StartCoroutine(Seconds(0.5f));
    sibling->StartCoroutine(Forever("sibling"));
    other->StartCoroutine(Forever("other"));
    Destroy(sibling);  // the component alone
    Destroy(other->gameObject());
    world.StepFrame();
    // Cleared after the frame in which the destruction took effect, so any later entry would come
    // from a routine that should be gone.
    steps.clear();
    world.StepSeconds(1.f);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "sibling"), 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "other"), 0);
    // host shared its object with the destroyed sibling, yet its own timed routine still finishes,
    // and just once.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "seconds"), 1);

    Destroy(host->gameObject());
    world.StepFrame();
    steps.clear();
    world.StepSeconds(1.f);
    EXPECT_TRUE(steps.empty());
}

// A routine's locals may point into its host: their destructors run while the host still exists
// (under the sanitizer a frame ended after the free would write into freed memory).
TEST_F(RoutineTest, ADestroyedHostsRoutineFramesEndBeforeTheHostIsFreed) {
    struct Counter : MonoBehaviour {
        int open = 0;
    };
    struct Mark {
        Mark(Counter& counter, bool& ended) : counter(counter), ended(ended) { ++counter.open; }
        ~Mark() {
            --counter.open;
            ended = true;
        }
        Counter& counter;
        bool& ended;
    };
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    // Lives in the test and not in the component, so it can be read after the host has been freed.
    bool ended = false;
    counter->StartCoroutine([](Counter* owner, bool* ended) -> Routine {
        Mark mark(*owner, *ended);
        // The loop has no end of its own, so mark's destructor runs only when the coroutine frame
        // is destroyed from outside.
        for (;;) co_await NextFrame();
    }(counter, &ended));
    EXPECT_EQ(counter->open, 1);
    Destroy(counter->gameObject());
    world.StepFrames(2);
    EXPECT_TRUE(ended);
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesInTheFrameItEnds) {
    Routine outer = [](RoutineTest* t) -> Routine {
        t->steps.push_back("outer");
        co_await t->Seconds(0.1f);
        t->steps.push_back("outer done");
        co_await t->Steps("end", &WaitForEndOfFrame);
        t->steps.push_back("outer end");
    }(this);
    host->StartCoroutine(std::move(outer));
    // The condition becomes true with "seconds", the second entry, so the four entries after it
    // must be written before that same frame is over.
    ASSERT_TRUE(world.RunUntil([&] { return steps.size() >= 2; }, 30));
    // All in the frame the timed wait passed: the end-of-frame wait ends in that frame too.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "seconds", "outer done", "end:begin",
                                               "end:end", "outer end"}));
}

TEST_F(RoutineTest, TimedWaitsCountFromTheAwaitSoAKeptWaitServesALoop) {
    int scaled = 0, realtime = 0;
    // The wait is stored in the coroutine frame and awaited again in each pass, so it must start
    // counting afresh every time.
    auto loop = [](RoutineAwaiter wait, int& count) -> Routine {
        for (;;) {
            co_await wait;
            ++count;
        }
    };
    host->StartCoroutine(loop(WaitForSeconds(0.5f), scaled));
    host->StartCoroutine(loop(WaitForSecondsRealtime(0.5f), realtime));
    world.StepSeconds(2.25f);  // four waits end by 2.07 s, each up to a frame late
    // A fifth wait could end at 2.5 s at the earliest, beyond the 2.25 s stepped.
    EXPECT_EQ(scaled, 4);
    EXPECT_EQ(realtime, 4);

    RoutineAwaiter made = WaitForSeconds(1.f);
    world.StepSeconds(2.f);  // made long before it is awaited
    bool done = false;
    host->StartCoroutine([](RoutineAwaiter wait, bool& out) -> Routine {
        co_await wait;
        out = true;
    }(std::move(made), done));
    world.StepSeconds(0.5f);
    // Counted from its making, the 1 s wait would have been over before it was awaited. Counted
    // from the await, it has half its time left here and ends within the next 0.6 s.
    EXPECT_FALSE(done);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, TasksRunInRealTimeAndAllOfWaitsForEvery) {
    auto delayed = [](std::vector<std::string>& out, int ms, std::string label) -> Task {
        co_await Task::Delay(ms);
        out.push_back(label);
    };
    // Captures by reference, which works across the waits because this lambda is a named local
    // that outlives the coroutine's run.
    auto both = [&]() -> Task {
        std::vector<Task> parts;
        parts.push_back(delayed(steps, 200, "short"));
        parts.push_back(delayed(steps, 400, "long"));
        co_await Task::WhenAll(std::move(parts));
        steps.push_back("all");
    };
    Time::SetTimeScale(0.f);
    Task running = both();
    world.StepSeconds(0.3f);
    EXPECT_EQ(steps, (std::vector<std::string>{"short"}));
    world.StepSeconds(0.2f);
    // 0.5 s in total passes the 400 ms delay. One after the other the two delays would need 0.6 s,
    // so they must run side by side.
    EXPECT_EQ(steps, (std::vector<std::string>{"short", "long", "all"}));
    EXPECT_TRUE(running.IsCompleted());
}

TEST_F(RoutineTest, TasksStillWaitingWhenTheEngineStopsAreFreed) {
    auto waiting = [](std::vector<std::string>& out) -> Task {
        co_await Task::Delay(60000);
        out.push_back("never");
    };
    auto outer = [&]() -> Task { co_await waiting(steps); };
    // The returned Task is dropped. The outer frame waits for the inner one, and that one for 60
    // s, so neither can finish in the single frame stepped below.
    outer();
    world.StepFrame();
    EXPECT_TRUE(steps.empty());  // leak checking under the sanitizer catches an unfreed frame
}

}  // namespace
}  // namespace engine
