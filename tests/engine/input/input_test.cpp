/*
 * Feeds scripted keys, clicks and drags into the static Input class and checks what a frame's
 * reader sees. Actions are queued on the script first and take effect as the world steps, so each
 * expectation depends on how many frames have passed. The tests cover key edges, pointer and touch
 * state, axes, finger events and what happens when the source is removed. Event handlers are
 * static state, so one test checks that they go when the world is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/finger_events.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class InputTest : public testing::WorldTest {
protected:
    // Members are constructed before this body runs, so the script already exists when its address
    // is handed over.
    InputTest() { Input::SetSource(&script); }
    ScriptedInput script;
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    script.KeyDown(KeyCode::Space);
    // The 3 delays the release by three frames: the press shows in frame 1, the key is held
    // through frame 3, and frame 4 reports the release.
    script.KeyUp(KeyCode::Space, 3);
    struct Row {
        bool down, held, up;
    };
    const Row expected[] = {
        {true, true, false},  {false, true, false},  {false, true, false},
        {false, false, true}, {false, false, false},
    };
    for (const Row& row : expected) {
        world.StepFrame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), row.down) << Time::frameCount();
        EXPECT_EQ(Input::GetKey(KeyCode::Space), row.held) << Time::frameCount();
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), row.up) << Time::frameCount();
        EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    }
}

TEST_F(InputTest, EdgesAreVisibleInUpdate) {
    // The input phase runs before Update, so a component sees the press in the frame it happens.
    struct Reader : Behaviour {
        int downs = 0;
        // The bool adds 0 or 1, so the total counts the frames in which the press edge was seen.
        void Update() override { downs += Input::GetMouseButtonDown(0); }
    };
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    script.Click({5, 5});
    world.StepFrames(3);
    EXPECT_EQ(reader->downs, 1);
}

TEST_F(InputTest, PointerStateAndTouch) {
    // Two move steps over 20 units give 10 per frame: x is 10 in frame 1 and 20 in frame 2, and
    // the release comes in frame 4.
    script.Drag({10, 20}, {30, 20}, 2);
    world.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Began);
    world.StepFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 20, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    world.StepFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The touch is still listed in the frame it ends, with phase Ended, and disappears one frame
    // later.
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
    world.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches left index 0 is out of range, which is logged as an error instead of
    // stopping the test.
    Input::GetTouch(0);
    EXPECT_TRUE(world.log().ContainsError("GetTouch(0)"));
}

TEST_F(InputTest, AxesFromArrowsAndLetters) {
    struct Row {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    };
    // Arrows and letters feed the same axis: S with DownArrow stays at -1 rather than adding up to
    // -2, and LeftArrow with D cancels to 0.
    const Row rows[] = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::W, KeyCode::LeftArrow}, -1, 1},
        {{KeyCode::S, KeyCode::DownArrow}, 0, -1},
        {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
    };
    for (const Row& row : rows) {
        for (KeyCode key : row.keys) script.KeyDown(key);
        world.StepFrame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), row.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), row.vertical);
        // Releasing the keys and stepping once more keeps one row's keys from leaking into the
        // next.
        for (KeyCode key : row.keys) script.KeyUp(key);
        world.StepFrame();
    }
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_TRUE(world.log().ContainsError("\"Jump\""));
}

TEST_F(InputTest, FingerDownAndUpEvents) {
    std::vector<Finger> downs, ups;
    FingerEvents::OnFingerDown.Add([&](const Finger& f) { downs.push_back(f); });
    FingerEvents::OnFingerUp.Add([&](const Finger& f) { ups.push_back(f); });
    script.Drag({100, 200}, {160, 200}, 3);
    world.StepFrame();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].screenPosition, Vector2(100, 200));
    EXPECT_EQ(downs[0].age, 0.f);
    world.StepFrames(3);
    EXPECT_TRUE(ups.empty());
    world.StepFrame();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].index, 0);
    EXPECT_EQ(ups[0].screenPosition, Vector2(160, 200));
    EXPECT_EQ(ups[0].startScreenPosition, Vector2(100, 200));
    // The press is seen in frame 1 and the release in frame 5, so the finger's age is four frame
    // times.
    EXPECT_NEAR(ups[0].age, 4 * world.frameTime, 1e-5f);
    world.StepFrames(2);
    EXPECT_EQ(downs.size(), 1u);
    EXPECT_EQ(ups.size(), 1u);
}

TEST(FingerEventsLifetime, HandlersGoWithTheEngine) {
    {
        testing::TestWorld world;
        Input::SetSource(nullptr);
        FingerEvents::OnFingerDown.Add([](const Finger&) {});
    }
    // The handler list outlives the world as an object, so a leftover handler would still be
    // called in a later test.
    EXPECT_TRUE(FingerEvents::OnFingerDown.Empty());
}

TEST_F(InputTest, NoSourceReadsIdle) {
    script.Press({1, 1});
    world.StepFrame();
    // Taking the source away while the button is held must produce a release edge, not leave the
    // button stuck down.
    Input::SetSource(nullptr);
    world.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace engine
