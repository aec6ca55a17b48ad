/*
 * Checks that callbacks queued on a worker thread run on the thread that steps the world, in the
 * order queued and not before the next frame.
 */
#include <thread>
#include <vector>

#include "ads/vantor_main_thread_dispatcher.h"
#include "tests/ads/ad_test.h"

namespace game::testing {
namespace {

using DispatcherTest = AdTest;

TEST_F(DispatcherTest, CallbacksQueuedFromAnotherThreadRunOnTheNextFrameInOrder) {
    VantorMainThreadDispatcher::Instance();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread filler([&] {
        for (int i = 0; i < 3; ++i)
            VantorMainThreadDispatcher::Enqueue([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
                // Queued while the queue is being run, so it waits one frame more and 99 appears
                // after the second step.
                if (i == 2) VantorMainThreadDispatcher::Enqueue([&] { ran.push_back(99); });
            });
    });
    // Joining first means that all three callbacks are queued before the frame is stepped.
    filler.join();
    EXPECT_TRUE(ran.empty());

    world.StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (const auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    world.StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 99}));
}

}  // namespace
}  // namespace game::testing
