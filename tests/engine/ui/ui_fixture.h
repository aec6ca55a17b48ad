// A UI test world: scripted pointer, one helper per kind of object, rects given in screen pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace engine::testing {

/// Records every pointer call as "<kind>:<object>".
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // Not owned. It must be set before the first pointer event, since Note writes straight through
    // it.
    std::vector<std::string>* log = nullptr;

    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

private:
    // The name is read at the time of the event, so a renamed object is logged under its new name.
    void Note(const char* kind) { log->push_back(std::string(kind) + ":" + gameObject()->name); }
};

// Compares each field within 0.001, for rects whose computed floats need not be exact; the label
// in where is added to each failure message.
inline void ExpectNear(const Rect& actual, const Rect& expected, const std::string& where = "") {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << where;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << where;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << where;
}

class UiTest : public WorldTest {
protected:
    // Members are built before this body runs, so script already exists when its address is handed
    // over.
    UiTest() { Input::SetSource(&script); }

    /// A root overlay canvas filling the 1080 x 1920 screen at scale 1.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = GameObject::Create<RectTransform>(name)->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    /// A rect at `area` measured from the parent's lower-left corner (screen pixels under a root
    /// canvas).
    RectTransform* MakeRect(const std::string& name, Component* parent, Rect area) {
        auto* rect = RectTransformOf(GameObject::Create<RectTransform>(name, parent->transform()));
        // With both anchors on the parent's lower-left corner, the anchored position is a plain
        // offset from it and the size delta is the size.
        rect->SetAnchors(Vector2::zero, Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetAnchoredPosition(area.position());
        rect->SetSizeDelta(area.size());
        return rect;
    }
    Image* MakeImage(const std::string& name, Component* parent, Rect area) {
        return MakeRect(name, parent, area)->gameObject()->AddComponent<Image>();
    }
    // The script plays as frames pass, so two frames let both the press and the release arrive.
    void Click(Vector2 at) {
        script.Click(at);
        world.StepFrames(2);
    }
    // Moves in equal steps, one per frame; the two extra frames are for the press at the start and
    // the release at the end. A drag of 200 px in 4 steps moves 50 px a frame and takes 6 frames.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        script.Drag(from, to, steps);
        world.StepFrames(steps + 2);
    }

    ScriptedInput script;
};

}  // namespace engine::testing
