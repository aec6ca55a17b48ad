// The screen-edge pointer: kept inside the screen by half its size, and sent to the far side for a
// target lower than the hero.
#include "arena/pickups/quest_pointer.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {
namespace {

class QuestPointerTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Screen::SetResolution(1080, 1920);
        GameObject* eye = GameObject::Create("Camera");
        eye->tag = Camera::kMainCameraTag;
        eye->transform()->SetPosition({0.f, 0.f, -10.f});
        eye->AddComponent<Camera>();
        GameObject* image = GameObject::Create<RectTransform>("Pointer");
        static_cast<RectTransform*>(image->transform())->SetSizeDelta({100.f, 100.f});
        target = GameObject::Create("Target")->transform();
        pointer = image->AddComponent<QuestPointer>();
        pointer->img = image->AddComponent<Image>();
        pointer->Target = target;
    }
    Vector3 PointerAt(const Vector3& where) {
        target->SetPosition(where);
        world.StepFrame();
        return pointer->transform()->position();
    }

    Transform* target = nullptr;
    QuestPointer* pointer = nullptr;
};

TEST_F(QuestPointerTest, ThePointerStaysOnScreenAndPointsAcrossForALowerTarget) {
    struct Case {
        Vector3 target;
        float x;
        float y;
    };
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, 540.f, 960.f},        // in view: on the target
        {{500.f, 0.f, 0.f}, 1030.f, 960.f},     // far right: at the right margin
        {{0.f, 500.f, 0.f}, 540.f, 1870.f},     // far up: at the top margin
        {{-1.f, -0.01f, 0.f}, 1030.f, 958.3f},  // lower than the hero, left half: sent right
        {{1.f, -0.01f, 0.f}, 50.f, 958.3f},     // lower, right half: sent left
    };
    for (const Case& c : cases) {
        const Vector3 at = PointerAt(c.target);
        EXPECT_NEAR(at.x, c.x, 1.f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(at.y, c.y, 2.f) << c.target.x << "," << c.target.y;
        EXPECT_EQ(at.z, 0.f);
    }
    EXPECT_TRUE(world.log().Contains("1870"));
}

}  // namespace
}  // namespace game::testing
