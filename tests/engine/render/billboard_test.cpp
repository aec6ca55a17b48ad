/*
 * Checks that a billboard has the camera's rotation after each frame, whichever of the camera, the
 * parent or the board itself was turned before it. The steps share one scene and run in sequence,
 * so each starts from the pose the last one left.
 */
#include "engine/render/billboard.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class BillboardTest : public testing::WorldTest {
protected:
    void SetUp() override {
        GameObject* eye = GameObject::Create("Camera");
        // The billboard is handed no camera, so the tag is what marks this one as the camera to
        // face.
        eye->tag = Camera::kMainCameraTag;
        camera = eye->AddComponent<Camera>()->transform();
        camera->SetEulerAngles({30.f, 45.f, 0.f});
        parent = GameObject::Create("Holder")->transform();
        board = GameObject::Create("Board", parent)->transform();
        board->gameObject()->AddComponent<Billboard>();
    }
    void ExpectFacingCamera(const char* after) {
        world.StepFrame();
        // A dot product of 0.99999 allows about half a degree between the two rotations.
        EXPECT_GT(Quaternion::Dot(board->rotation(), camera->rotation()), 0.99999f) << after;
    }

    Transform* camera = nullptr;
    Transform* parent = nullptr;
    Transform* board = nullptr;
};

TEST_F(BillboardTest, ABillboardFollowsWhateverTurnedSinceItsLastTurn) {
    ExpectFacingCamera("the first frame");
    ExpectFacingCamera("a frame where nothing moved");
    parent->SetEulerAngles({0.f, 90.f, 10.f});
    ExpectFacingCamera("the parent turned");
    camera->SetEulerAngles({10.f, -20.f, 0.f});
    ExpectFacingCamera("the camera turned");
    board->SetLocalRotation(Quaternion::Euler(0.f, 0.f, 45.f));
    ExpectFacingCamera("something else turned it");
}

}  // namespace
}  // namespace engine
