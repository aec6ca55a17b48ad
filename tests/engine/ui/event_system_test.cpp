/*
 * Plays scripted pointer input through the UI and checks which objects receive which events. Two
 * kinds of receiver are used: a recorder that appends entries such as "down:panel" to a shared
 * log, and buttons that count their clicks. Input is queued on the script and takes effect as
 * frames are stepped, so nothing can be checked before a step. Together the tests cover bubbling,
 * click and drag rules, disabled controls, destroyed targets and the fallback to the world behind
 * the UI.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/world_raycaster.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class EventSystemTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("canvas");
    std::vector<std::string> log;

    // All recorders write to the same log, so the order of events across several objects can be
    // compared as one list.
    PointerRecorder* Recorder(Image* image) {
        auto* recorder = image->gameObject()->AddComponent<PointerRecorder>();
        recorder->log = &log;
        return recorder;
    }
    // The counter is held by pointer and has to outlive the button.
    Button* MakeButton(const std::string& name, Rect area, int* clicks) {
        auto* button = MakeImage(name, canvas, area)->gameObject()->AddComponent<Button>();
        button->onClick.Add([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, SequenceOfOneClickBubblesToTheHandler) {
    Image* panel = MakeImage("panel", canvas, {0, 0, 400, 400});
    Recorder(panel);
    MakeImage("label", panel, {10, 10, 100, 100});  // no handlers: events go to the parent
    Click({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"enter:panel", "down:panel", "up:panel", "click:panel",
                                             "exit:panel"}));
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameTarget) {
    int a = 0, b = 0;
    MakeButton("a", {0, 0, 200, 200}, &a);
    MakeButton("b", {300, 0, 200, 200}, &b);
    script.Press({100, 100});
    // The release happens over "b" while the press began on "a". Neither button saw both halves,
    // so the sum of the counters stays 0.
    script.Move({400, 100}, 1);
    script.Release(2);
    world.StepFrames(3);
    EXPECT_EQ(a + b, 0);
    script.Press({100, 100});
    script.Move({150, 150}, 1);  // moving within the button keeps the click
    script.Release(2);
    world.StepFrames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(EventSystemTest, NonInteractableSwallowsTheClick) {
    int behind = 0, blocked = 0, grouped = 0;
    MakeButton("behind", {0, 0, 300, 300}, &behind);
    // Created last, so it lies on top of "behind" with the same area. A disabled button still
    // catches the pointer; otherwise the click would fall through and count for "behind".
    MakeButton("blocked", {0, 0, 300, 300}, &blocked)->SetInteractable(false);
    Click({100, 100});
    EXPECT_EQ(blocked, 0);
    EXPECT_EQ(behind, 0);

    Button* inGroup = MakeButton("grouped", {500, 0, 200, 200}, &grouped);
    inGroup->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Click({600, 100});
    EXPECT_EQ(grouped, 0);
    EXPECT_EQ(inGroup->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, DragPastThresholdTakesThePressAway) {
    Image* area = MakeImage("area", canvas, {0, 0, 600, 600});
    Recorder(area);
    // Four moves of 50 units give four drag events, with one begin before the first. The click
    // still arrives because the pressed object and the dragged one are the same.
    Drag({100, 100}, {300, 100}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:area", "down:area", "begin:area", "drag:area",
                                             "drag:area", "drag:area", "drag:area", "up:area",
                                             "click:area", "end:area", "exit:area"}));

    // A button inside a draggable parent loses its click when the drag starts.
    int clicks = 0;
    auto* button =
        MakeImage("button", area, {0, 0, 200, 200})->gameObject()->AddComponent<Button>();
    button->onClick.Add([&] { ++clicks; });
    // The pointer ends at x = 190, still inside the 200-wide button, so leaving the button cannot
    // explain the missing click. The parent handles the drag, and its start cancels the button's
    // press.
    Drag({100, 100}, {190, 100}, 4);
    EXPECT_EQ(clicks, 0);
    Click({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DestroyingThePressedObjectEndsThePressQuietly) {
    Image* panel = MakeImage("panel", canvas, {0, 0, 400, 400});
    Recorder(panel);
    script.Press({50, 50});
    world.StepFrame();
    // The object lives until the end of the next frame, and the release comes after that. No up,
    // click or exit may be sent to it, and nothing may be logged as an error.
    Destroy(panel->gameObject());
    world.StepFrame();  // gone at the end of this frame
    script.Release();
    world.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:panel", "down:panel"}));
    EXPECT_TRUE(world.log().Lines().empty());
}

struct FakeWorld : IWorldRaycaster {
    GameObject* target = nullptr;
    // Ignores the point and reports the target everywhere, so only a UI hit can keep events from
    // the cube.
    GameObject* Raycast(Vector2) override { return target; }
};

TEST_F(EventSystemTest, WorldRaycasterGetsPressesNoUiTook) {
    FakeWorld fake;
    auto* cube = GameObject::Create("cube");
    cube->AddComponent<PointerRecorder>()->log = &log;
    fake.target = cube;
    EventSystem::AddWorldRaycaster(&fake);
    MakeImage("hud", canvas, {0, 0, 200, 200});
    // The image has no handlers, yet it takes the press, and the world behind it gets nothing.
    Click({100, 100});
    EXPECT_TRUE(log.empty());
    Click({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"enter:cube", "down:cube", "up:cube", "click:cube",
                                             "exit:cube"}));
    // The raycaster is a local object that was registered by address, so it has to be taken out
    // before the test returns.
    EventSystem::RemoveWorldRaycaster(&fake);
}

}  // namespace
}  // namespace engine::testing
