/*
 * Runs small scene components in a test world and checks what they do to transforms, materials,
 * colliders and object lifetimes. A test builds its objects in code, sets the public fields, steps
 * frames and reads the result back. Components that use their fields on waking are added to an
 * inactive object, which is switched on once the fields are set. Destruction takes effect as
 * frames pass, so the tests hold a Ref, which turns false when its object is gone. Tests with
 * scripted input install a shared source and must remove it before the local script ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arena/decor/align_to_mouse_pos.h"
#include "arena/decor/ball.h"
#include "arena/decor/constant_rotate.h"
#include "arena/decor/custom_render_queue.h"
#include "arena/decor/depth_texture.h"
#include "arena/decor/euler_spin.h"
#include "arena/decor/event_test.h"
#include "arena/decor/frustum_culling.h"
#include "arena/decor/god_light.h"
#include "arena/decor/level_generator.h"
#include "arena/decor/line_render_control.h"
#include "arena/decor/look_at_to_camera.h"
#include "arena/decor/range_sprite_manager.h"
#include "arena/decor/rotate.h"
#include "arena/decor/self_destroy_anim_component.h"
#include "arena/decor/set_polygon_collider_3d.h"
#include "arena/decor/trignometric_rotation.h"
#include "arena/decor/world_generator.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using SceneBehavioursTest = engine::testing::WorldTest;

TEST_F(SceneBehavioursTest, RotateYTurnsNinetyDegreesASecond) {
    GameObject* object = GameObject::Create("Holder");
    auto* spin = object->AddComponent<RotateY>();
    world.StepSeconds(0.5f);
    EXPECT_NEAR(spin->eulerAngle.y, 45.f, 2.f);
    EXPECT_FLOAT_EQ(spin->eulerAngle.x, 0.f);
}

// Only the frequency is set. With no angle to swing through, the component must keep the starting
// turn of 30 degrees and not reset it to zero.
TEST_F(SceneBehavioursTest, ASwingWithoutAngleLimitLeavesTheRotationAlone) {
    GameObject* object = GameObject::Create("Flag");
    object->transform()->SetLocalEulerAngles({0.f, 30.f, 0.f});
    auto* swing = object->AddComponent<TrignometricRotation>();
    swing->RotationFrequency = {1.f, 1.f, 1.f};
    world.StepSeconds(0.5f);
    EXPECT_NEAR(object->transform()->localEulerAngles().y, 30.f, 1e-3f);
}

TEST_F(SceneBehavioursTest, ADetachedSwingWhoseParentIsGoneRemovesItself) {
    GameObject* parent = GameObject::Create("Tower");
    GameObject* object = GameObject::Create("Flag", parent->transform());
    // Inactive while isGlobal is set, because the swing leaves its parent on waking, as the null
    // parent below shows.
    object->SetActive(false);
    object->AddComponent<TrignometricRotation>()->isGlobal = true;
    object->SetActive(true);
    ASSERT_EQ(object->transform()->parent(), nullptr);
    Ref<GameObject> flag(object);
    world.StepFrame();
    // The flag is no longer a child, so destroying the tower does not take it along. It has to
    // notice the loss and remove itself, and the two frames leave time for both removals.
    Destroy(parent);
    world.StepFrames(2);
    EXPECT_FALSE(flag);
}

// The culling component makes a separate proxy object. When only the component is destroyed, the
// proxy has nothing left to serve and must go, while the tree stays and stays switched on.
TEST_F(SceneBehavioursTest, ACullingProxyWhoseComponentWasRemovedRemovesItself) {
    // The tag marks this as the main camera; without it the scene would have no camera to cull
    // against.
    GameObject::Create("Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
    GameObject* tree = GameObject::Create("Tree");
    auto* culling = tree->AddComponent<FrustumCulling>();
    Ref<FrustumCullingObject> proxy = culling->go;
    ASSERT_TRUE(proxy);
    world.StepFrame();
    Destroy(culling);
    world.StepFrames(2);
    EXPECT_FALSE(proxy);
    EXPECT_TRUE(tree->activeSelf());
}

TEST_F(SceneBehavioursTest, TurningDecorationKeepsItsRateAxisAndSpace) {
    GameObject* parent = GameObject::Create("Tilted");
    // A tilt of 90 degrees about z turns the parent's x axis onto world y, so turning about local
    // x and turning about world x give clearly different results.
    parent->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    const auto holder = [&] { return GameObject::Create("Holder", parent->transform()); };
    auto* light = holder()->AddComponent<GodLight>();
    auto* rotate = holder()->AddComponent<Rotate>();
    rotate->speed = 2.f;
    // The rate is speed times angles: 2 * 10 gives 20 degrees a second about z.
    rotate->eulerAngles = {0.f, 0.f, 10.f};
    GameObject* worldSpun = holder();
    worldSpun->SetActive(false);
    auto* spinner = worldSpun->AddComponent<ConstantRotate>();
    spinner->space = Space::World;
    spinner->rotationAxis = ConstantRotate::RotationAxis::x;
    spinner->speed = 30.f;
    worldSpun->SetActive(true);
    // The axis and speed are combined once, on waking: axis x at 30 gives (30, 0, 0). This is why
    // the holder was inactive while they were set.
    EXPECT_EQ(spinner->rotation, Vector3(30.f, 0.f, 0.f));
    EXPECT_EQ(light->transform()->localScale(), Vector3::zero);

    world.StepSeconds(0.4f);
    // 0.4 seconds at 90 degrees a second is 36. The light already turns while its scale is still
    // held at zero.
    EXPECT_NEAR(light->eulerAngle.z, 36.f, 2.f);
    EXPECT_FLOAT_EQ(light->transform()->localScale().x, 0.f);  // still waiting
    // Brings the total to 1.1 seconds: 1.1 * 20 is the 22 expected of the rotator and 1.1 * 30 the
    // 33 expected of the spinner.
    world.StepSeconds(0.7f);
    EXPECT_NEAR(light->transform()->localScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(rotate->transform()->localEulerAngles().z, 22.f, 1.f);  // 20 degrees a second
    // About world x, whatever the parent's tilt: the object's forward turns in the world YZ plane.
    const Vector3 forward = worldSpun->transform()->forward();
    // The tilt about z leaves forward on world z at the start. A turn about world x keeps its x at
    // 0, while a turn about the tilted local x would swing it sideways.
    EXPECT_NEAR(forward.x, 0.f, 1e-3f);
    // After a turn of t degrees about x, forward.y is -sin(t), so the arcsine of -y gives t back.
    EXPECT_NEAR(std::asin(-forward.y) * 180.f / 3.14159265f, 33.f, 1.f);
}

TEST_F(SceneBehavioursTest, FollowersTrackTheirTargetsEachFrame) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->transform()->SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
    GameObject* target = GameObject::Create("Target");
    // Chosen for a whole distance: (3, 0, 4) is 5 from the origin, where the line stands.
    target->transform()->SetPosition({3, 0, 4});

    auto* label = GameObject::Create("Label")->AddComponent<LookAtToCamera>();
    auto* ring = GameObject::Create("Ring")->AddComponent<RangeSpriteManager>();
    ring->Target = target->transform();
    GameObject* line = GameObject::Create("Line");
    // The line needs its second point beforehand, since the checks below read positions[1].
    line->AddComponent<LineRenderer>()->SetPositions({Vector3::zero, Vector3::zero});
    auto* control = line->AddComponent<LineRenderControl>();
    control->target = target;
    control->mat = std::make_shared<Material>("Standard", "Range");
    world.StepFrames(2);

    // The label takes the camera's own direction and does not aim at the camera's position, so
    // labels across the screen stay parallel.
    EXPECT_LT(Vector3::Distance(label->transform()->forward(), cam->transform()->forward()), 1e-4f);
    // The ring keeps the target's x and z but lies at height 0.1.
    EXPECT_LT(Vector3::Distance(ring->transform()->position(), {3, 0.1f, 4}), 1e-5f);
    // The line object itself is turned towards the target, so its end is simply (0, 0, 5) in its
    // own space.
    EXPECT_LT(Vector3::Distance(line->GetComponent<LineRenderer>()->positions[1], {0, 0, 5}),
              1e-4f);
    // The texture repeats once per unit of distance, 5 times here, and so is not stretched as the
    // target moves away.
    EXPECT_EQ(control->mat->GetTextureScale(LineRenderControl::kDistanceTexture), Vector2(5, 1));
    EXPECT_EQ(line->GetComponent<LineRenderer>()->sharedMaterial(), control->mat.get());
    EXPECT_LT(Vector3::Distance(line->transform()->forward(), Vector3(3, 0, 4) / 5.f), 1e-4f);
}

// Checks the way from a world position through the camera to a position on the canvas, measured
// from its centre.
TEST_F(SceneBehavioursTest, AUiElementStaysOverItsWorldObject) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    // A fixed aspect keeps the result independent of the test's screen size.
    cam->SetAspect(1.f);
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    auto* canvasRect = static_cast<RectTransform*>(canvas->transform());
    canvasRect->SetSizeDelta({1000, 2000});
    GameObject* tag = GameObject::Create<RectTransform>("Tag", canvas->transform());
    auto* align = tag->AddComponent<AlignToMousePos>();
    align->rectTransform = static_cast<RectTransform*>(tag->transform());
    align->CanvasRect = canvasRect;
    GameObject* target = GameObject::Create("Target");
    align->reference = target->transform();
    struct Case {
        Vector3 viewport;
        Vector2 anchored;
    };
    // The second case is 0.25 right of and 0.25 below the centre of the view. On a canvas of 1000
    // by 2000 that is 0.25 * 1000 = 250 and -0.25 * 2000 = -500.
    for (const Case& c :
         {Case{{0.5f, 0.5f, 10.f}, {0, 0}}, Case{{0.75f, 0.25f, 10.f}, {250, -500}}}) {
        // The target is placed through the same camera at depth 10, so the component has to undo
        // exactly this projection.
        target->transform()->SetPosition(cam->ViewportToWorldPoint(c.viewport));
        world.StepFrame();
        const Vector2 at = align->rectTransform->anchoredPosition();
        EXPECT_NEAR(at.x, c.anchored.x, 0.5f);
        EXPECT_NEAR(at.y, c.anchored.y, 0.5f);
    }
}

// Covers an image with a shared material, a text beside that image, and a text alone with no
// material set.
TEST_F(SceneBehavioursTest, AnElementDrawnOverEverythingGetsItsOwnAlwaysPassingMaterial) {
    auto shared = std::make_shared<Material>("UI/Default", "Shared");
    GameObject* badge = GameObject::Create<RectTransform>("Badge");
    auto* image = badge->AddComponent<Image>();
    image->material = shared;
    badge->AddComponent<Text>();
    badge->AddComponent<CustomRenderQueue>();
    GameObject* note = GameObject::Create<RectTransform>("Note");
    auto* text = note->AddComponent<Text>();
    note->AddComponent<CustomRenderQueue>();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->gameObject()->AddComponent<DepthTexture>();
    world.StepFrame();

    ASSERT_NE(image->material, nullptr);
    // The image must get a copy under the same name. Writing the depth test into the shared
    // material would change every other element that uses it.
    EXPECT_NE(image->material, shared);
    EXPECT_EQ(image->material->name, "Shared");
    EXPECT_FLOAT_EQ(image->material->GetFloat(Graphic::kZTestProperty), 8.f);
    EXPECT_FALSE(shared->HasProperty(Graphic::kZTestProperty));
    EXPECT_EQ(badge->GetComponent<Text>()->material, nullptr);  // the image took it
    // The lone text started without a material, so one had to be made for it.
    ASSERT_NE(text->material, nullptr);
    EXPECT_FLOAT_EQ(text->material->GetFloat(Graphic::kZTestProperty), 8.f);
    EXPECT_EQ(cam->depthTextureMode, DepthTextureMode::Depth);
}

// The state behaviour is called directly, with no animator controller. Entering the state must
// leave the effect in place; leaving it removes the parent, and the model goes with it.
TEST_F(SceneBehavioursTest, AStateThatEndsItsEffectRemovesTheAnimatedObjectsParent) {
    GameObject* effect = GameObject::Create("Effect");
    auto* animator = GameObject::Create("Model", effect->transform())->AddComponent<Animator>();
    // A Ref and not a raw pointer, because the object is asked about after it has been destroyed.
    Ref<GameObject> kept(effect);
    SelfDestroyAnimComponent ending;
    ending.OnStateEnter(*animator, {}, 0);
    world.StepFrame();
    EXPECT_TRUE(kept);
    ending.OnStateExit(*animator, {}, 0);
    world.StepFrame();
    EXPECT_FALSE(kept);

    GameObject::Create("Hook")->AddComponent<EventTest>()->DebugTest("1");
    EXPECT_TRUE(world.log().Contains("Event Triggered!"));
}

TEST_F(SceneBehavioursTest, AModelGetsAFlatColliderFromItsVerticesAndTheStepGoes) {
    GameObject* model = GameObject::Create("Model");
    auto mesh = std::make_shared<Mesh>("Flag");
    // The z values differ on purpose. The collider must drop them and keep x and y in vertex
    // order, so (2, 0, -1) becomes (2, 0).
    mesh->vertices = {{0, 0, 1}, {2, 0, -1}, {2, 3, 0}};
    model->AddComponent<SkinnedMeshRenderer>()->sharedMesh = mesh;
    Ref<SetPolygonCollider3D> step(model->AddComponent<SetPolygonCollider3D>());
    world.StepFrames(2);
    auto* collider = model->GetComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->points, (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 3}}));
    // The component does its work once and then removes only itself; the collider it made stays on
    // the model.
    EXPECT_FALSE(step);
}

// Makes boards of a chosen size from a ball prefab built in code, so that balls, markers and
// materials can all be inspected.
class LevelGeneratorTest : public engine::testing::WorldTest {
protected:
    /// A ball with its marker as first child.
    static const Prefab& BallPrefab() {
        // Static because a board keeps only a pointer to the prefab, which must stay valid for as
        // long as any board may spawn from it.
        static const Prefab ball{"Ball", [](Transform* parent) {
                                     GameObject* object = GameObject::Create("Ball", parent);
                                     // Each ball and each marker gets a material of its own, so
                                     // colouring one cannot recolour the others.
                                     object->AddComponent<MeshRenderer>()->SetSharedMaterial(
                                         std::make_shared<Material>());
                                     object->AddComponent<Ball>();
                                     GameObject::Create("Marker", object->transform())
                                         ->AddComponent<MeshRenderer>()
                                         ->SetSharedMaterial(std::make_shared<Material>());
                                     return object;
                                 }};
        return ball;
    }
    LevelGenerator* MakeBoard(LevelGenerator::LevelType type) {
        GameObject* object = GameObject::Create("Board");
        // The board builds itself on waking, so type, colours, prefab and platform must all be set
        // before the object is switched on.
        object->SetActive(false);
        auto* board = object->AddComponent<LevelGenerator>();
        board->levelType = type;
        board->colors = {Color::red, Color::green, Color::blue, Color::yellow};
        board->Spawn = &BallPrefab();
        board->Platform = GameObject::Create("Platform")->transform();
        object->SetActive(true);
        return board;
    }
};

// For an odd side n there are n - 1 colours with n + 1 balls each, which is n * n - 1 and leaves
// just the middle free: 2 * 4 = 8 for side 3, and 4 * 6 = 24 for side 5.
TEST_F(LevelGeneratorTest, BoardsHoldEqualColourCountsAroundAnEmptyMiddle) {
    struct Case {
        LevelGenerator::LevelType type;
        int side;
    };
    for (const Case& c :
         {Case{LevelGenerator::LevelType::_3x3, 3}, Case{LevelGenerator::LevelType::_5x5, 5}}) {
        LevelGenerator* board = MakeBoard(c.type);
        ASSERT_EQ(board->Side(), c.side);
        // Cells are 4 apart and the half side is an integer division: side 3 gives 4 * 1 = 4 and
        // side 5 gives 4 * 2 = 8.
        EXPECT_EQ(board->boundX, 4 * (c.side / 2));
        EXPECT_FLOAT_EQ(board->Platform->localScale().x, static_cast<float>(4 * c.side));
        std::vector<int> perColour(static_cast<std::size_t>(c.side - 1), 0);
        int balls = 0;
        for (const auto& column : board->BallPlaceHolders)
            for (const auto& cell : column) {
                if (!cell->Ball) continue;
                ++balls;
                // at() throws for a colour number outside the expected range, so a wrong ID fails
                // the test and does not write past the vector.
                ++perColour.at(static_cast<std::size_t>(cell->Ball->ID));
                // Ball and cell must name each other. The ball's side is a weak pointer, so the
                // pair does not keep itself alive.
                EXPECT_EQ(cell->Ball->PlaceHolder.lock(), cell);
                EXPECT_EQ(cell->Ball->transform()->position(), cell->position);
                EXPECT_EQ(cell->Ball->GetComponent<MeshRenderer>()->sharedMaterial()->color(),
                          board->colors[static_cast<std::size_t>(cell->Ball->ID)]);
                EXPECT_TRUE(cell->mesh);
                EXPECT_EQ(cell->mesh->transform()->parent(), nullptr);  // the marker stays put
            }
        EXPECT_EQ(balls, c.side * c.side - 1);
        for (int count : perColour) EXPECT_EQ(count, c.side + 1);
        // A point a little off the centre must still find the middle cell.
        const auto middle = board->GetPlaceHolder({0.4f, 0.f, -0.3f});
        ASSERT_NE(middle, nullptr);
        EXPECT_FALSE(middle->Ball);
        // Neighbours are counted along the sides only: four around the middle and two at a corner.
        // Diagonals would make these eight and three.
        EXPECT_EQ(middle->Adjacents.size(), 4u);
        const float edge = static_cast<float>(board->boundX);
        ASSERT_NE(board->GetPlaceHolder({edge, 0.f, edge}), nullptr);
        EXPECT_EQ(board->GetPlaceHolder({edge, 0.f, edge})->Adjacents.size(), 2u);
        // The limit is the centre of the outermost cell, not its rim: 0.1 beyond it already finds
        // nothing.
        EXPECT_EQ(board->GetPlaceHolder({edge + 0.1f, 0.f, 0.f}), nullptr);
        // Clears this board before the next size is built.
        Destroy(board->gameObject());
        world.StepFrame();
    }
}

TEST_F(LevelGeneratorTest, KeyAPaintsEveryMarkerInItsBallsColour) {
    engine::ScriptedInput script;
    Input::SetSource(&script);
    LevelGenerator* board = MakeBoard(LevelGenerator::LevelType::_3x3);
    script.TapKey(KeyCode::A);
    world.StepFrames(3);
    // The script is a local object, so the shared source is cleared before the checks, where a
    // failure could no longer leave it installed.
    Input::SetSource(nullptr);
    for (const auto& column : board->BallPlaceHolders)
        for (const auto& cell : column) {
            // A marker takes the colour of the ball on its cell, found through the ball's ID; a
            // cell without a ball expects white.
            const Color expected =
                cell->Ball ? board->colors[static_cast<std::size_t>(cell->Ball->ID)] : Color::white;
            // A cell may have no marker, and then there is nothing to check.
            if (!cell->mesh) continue;
            EXPECT_EQ(cell->mesh->sharedMaterial()->color(), expected);
        }
}

TEST_F(SceneBehavioursTest, TheGridToolPlacesTheSecondPieceOnTheCellUnderThePointer) {
    engine::ScriptedInput script;
    Input::SetSource(&script);
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    // The camera looks straight down from a height of 20, so the screen position of the world
    // origin lies over the cell.
    cam->transform()->SetPositionAndRotation({0, 20, 0}, Quaternion::Euler(90, 0, 0));
    GameObject* cell = GameObject::Create("Cell");
    // The layer matches the tool's mask, 1 << 8, so the ray from the pointer can hit this cell.
    cell->layer = 8;
    // Slightly off the origin, while the pointer aims at the origin itself. The piece must land on
    // the cell's own x and z, not on the point that was hit.
    cell->transform()->SetPosition({0.2f, 0.f, -0.1f});
    cell->AddComponent<BoxCollider>();
    // Both prefabs are static because the tool stores only their addresses.
    static const Prefab piece{
        "Piece", [](Transform* parent) { return GameObject::Create("Piece", parent); }};
    static const Prefab puff{"Puff",
                             [](Transform* parent) { return GameObject::Create("Puff", parent); }};
    auto* tool = GameObject::Create("Tool")->AddComponent<WorldGenerator>();
    tool->GridLayer = 1 << 8;
    // Both entries are the same prefab, so the name cannot tell which one was placed; the height
    // checked below does.
    tool->prefabs = {&piece, &piece};
    tool->Particle = &puff;
    tool->everything = ~0;
    // Starts with a single bit, so the final check proves that the tool replaced the mask. The
    // signed ~0 reads as 0xFFFFFFFF there, with all 32 bits set.
    cam->cullingMask = 1;
    const Vector3 centre = cam->WorldToScreenPoint(Vector3::zero);
    script.Move({centre.x, centre.y});
    script.TapKey(KeyCode::D, 1, 1);
    script.TapKey(KeyCode::Space, 1, 3);
    // Both key taps are scripted beforehand and played out over these six frames.
    world.StepFrames(6);
    Input::SetSource(nullptr);
    GameObject* placed = GameObject::Find("Piece");
    ASSERT_NE(placed, nullptr);
    EXPECT_LT(Vector3::Distance(placed->transform()->position(),
                                {0.2f, WorldGenerator::kSecondHeight, -0.1f}),
              1e-4f);
    GameObject* particle = GameObject::Find("Puff");
    ASSERT_NE(particle, nullptr);
    EXPECT_NEAR(particle->transform()->position().y, WorldGenerator::kParticleHeight, 1e-4f);
    EXPECT_EQ(cam->cullingMask, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace game
