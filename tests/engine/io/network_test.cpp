/*
 * Checks that a canned HTTP answer reaches its callback once the world steps a frame, and not
 * inside the Get call that asked for it.
 */
#include "engine/io/network.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(NetworkTest, AnswersArriveOnTheMainThreadDuringTheNextFrame) {
    testing::TestWorld world;
    Network& network = Network::Current();
    ASSERT_EQ(&network.Http(), &world.http()) << "a test world never talks to a real network";
    world.http().SetResponse("http://site.test/", {200, "up", "", false});
    int answers = 0;
    network.Http().Get("http://site.test/", 1, [&](const HttpResponse& response) {
        EXPECT_EQ(response.body, "up");
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    world.StepFrame();
    EXPECT_EQ(answers, 1);
    // Three more frames must not deliver the same answer again.
    world.StepFrames(3);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace engine
