#include "engine/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A virtual clock whose sleeps move it on, so pacing is seen without waiting.
class FramePacerTest : public ::testing::Test {
protected:
    /// One frame that works for `work` seconds, then waits; returns the seconds slept.
    double Frame(double work, int fps = 50) {
        clock.Advance(work);
        const std::size_t before = sleeps.size();
        pacer.Wait(fps);
        return sleeps.size() > before ? sleeps.back() : 0.0;
    }

    VirtualClock clock;
    std::vector<double> sleeps;
    FramePacer pacer{clock, [this](double seconds) {
                         sleeps.push_back(seconds);
                         clock.Advance(seconds);
                     }};
};

TEST_F(FramePacerTest, SleepsTheRestOfEachInterval) {
    EXPECT_EQ(Frame(0.005), 0.0);  // the first frame only starts the schedule
    EXPECT_NEAR(Frame(0.005), 0.015, 1e-9);
    EXPECT_NEAR(Frame(0.012), 0.008, 1e-9);
    EXPECT_NEAR(clock.Now(), 0.005 + 0.02 + 0.02, 1e-9);
}

TEST_F(FramePacerTest, ASlightlyLateFrameIsMadeUpByTheNext) {
    Frame(0.0);
    EXPECT_EQ(Frame(0.025), 0.0);            // 5 ms over its interval
    EXPECT_NEAR(Frame(0.005), 0.010, 1e-9);  // back on the 20 ms grid
}

TEST_F(FramePacerTest, AFrameLateByMoreThanAnIntervalRestartsTheSchedule) {
    Frame(0.0);
    EXPECT_EQ(Frame(0.5), 0.0);
    // No burst of unslept frames to catch up: the next frame gets a full interval again.
    EXPECT_NEAR(Frame(0.005), 0.015, 1e-9);
}

TEST_F(FramePacerTest, FollowsARateChange) {
    Frame(0.0);
    EXPECT_NEAR(Frame(0.0, 100), 0.010, 1e-9);
    EXPECT_NEAR(Frame(0.0, 25), 0.040, 1e-9);
}

}  // namespace
}  // namespace engine
