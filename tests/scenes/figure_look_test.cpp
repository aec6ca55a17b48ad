// The arena's looks: a fighter's figure and its poses, the sun's shadow under it, the sky's
// gradient and the castle's flags in the owner's colour at every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/castles/castle.h"
#include "arena/match/layer_table.h"
#include "arena/pickups/block.h"
#include "arena/pickups/pile.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "engine/render/range_ring.h"
#include "engine/ui/rect_transform.h"
#include "scenes/actor_rig.h"
#include "scenes/blob_shadow.h"
#include "scenes/camera_rig.h"
#include "scenes/castle_prefab.h"
#include "scenes/fighter_figure.h"
#include "scenes/level_builder.h"
#include "scenes/scene_camera.h"
#include "shell/simple_block_pool.h"
#include "tests/engine/app/window_test_fixture.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::testing::PngImage;

// About 230, 38, 38 in bytes, which Owner() accepts down to roughly half that brightness, so
// shaded faces still count.
const Color kOwner{0.9f, 0.15f, 0.15f, 1.f};

// Asks for red over green over blue with a gap at both steps: 220, 170, 130 passes, an even grey
// fails. Green above 100 keeps it apart from Owner(), which wants green under 70.
bool Skin(Color32 c) {
    return c.r > 150 && c.g > 100 && c.b > 70 && c.r > c.g + 15 && c.g > c.b + 5;
}
bool Owner(Color32 c) {
    return c.r > 120 && c.g < 70 && c.b < 70;
}
// Compares channels instead of brightness, so floor in shadow still counts: the floor's 102, 179,
// 77 at half light is about 51, 89, 38, and green still leads by more than 20.
bool Meadow(Color32 c) {
    return c.g > c.r + 20 && c.g > c.b + 20;
}

/// The layers and the brick pool a fighter's rig needs.
void MakeBrickPool() {
    game::LayerTable::Apply();
    GameObject::Create("SimpleBlockPool")->AddComponent<game::SimpleBlockPool>()->ObjectPooled =
        &LevelBuilder::BrickPrefab();
}

// Tests that judge the pixels of a drawn picture. They start with OPEN_WINDOW_OR_SKIP, so where no
// window can open they are skipped instead of failing.
class FigureLookTest : public engine::testing::WindowTest {
protected:
    void SetUp() override { MakeBrickPool(); }
    // Fit comes last because it is handed nothing but the fighter: the body, colour and renderer
    // have to be in place by then.
    game::Enemy* MakeFighter(const Vector3& at) {
        GameObject* object = GameObject::Create("Fighter");
        object->transform()->SetPosition(at);
        GameObject* body = LevelBuilder::MakeActorBody(object->transform(), kOwner);
        auto* fighter = object->AddComponent<game::Enemy>();
        fighter->color = kOwner;
        fighter->renderer = body->GetComponent<engine::MeshRenderer>();
        ActorRig::Fit(*fighter);
        return fighter;
    }
    /// The arena's lighting and sky behind a camera at `from` looking at `to`.
    engine::Camera* Look(const Vector3& from, const Vector3& to) {
        engine::Camera* camera = MakeCamera("Camera", from, Color::black);
        camera->transform()->LookAt(to);
        // True asks for the sun's shadow map. Tests that pass false look at the floor without it.
        MakeSun(*camera, true);
        // Lit from behind the camera, as in the arena.
        GameObject::Find("Directional Light")->transform()->SetEulerAngles({50.f, 30.f, 0.f});
        return camera;
    }
    /// A meadow floor that casts no shadow of its own.
    void MakeFloor() {
        engine::MeshRenderer* floor =
            MakeShape(engine::PrimitiveType::Cube, {0, -0.1f, 0}, Color{0.4f, 0.7f, 0.3f, 1.f});
        // The cube is 0.2 thick and centred at -0.1, so its top lies at y = 0, where the fighters
        // and castles stand. It reaches 20 from the origin each way: enough for a castle at x =
        // 12, not for those set 100 apart.
        floor->transform()->SetLocalScale({40.f, 0.2f, 40.f});
        floor->shadowCastingMode = engine::ShadowCastingMode::Off;
    }
    static FighterFigure& FigureOf(game::Actor& fighter) {
        return *fighter.GetComponentInChildren<FighterFigure>(true);
    }
};

TEST_F(FigureLookTest, TheSkyDeepensFromTheHorizonUp) {
    OPEN_WINDOW_OR_SKIP(270, 480);
    Look({0, 1, 0}, {0, 6, 20});
    const PngImage image = Shoot();
    ASSERT_GT(image.width, 0);
    // Rows count from the top of the picture, so y = 2 is the upper edge and height - 3 the lower
    // one.
    const Color32 top = image.At(image.width / 2, 2);
    const Color32 low = image.At(image.width / 2, image.height - 3);
    // Blue everywhere, paler towards the horizon: never one flat fill.
    EXPECT_GT(top.b, top.r + 60);
    // Paler means that red and green rise towards blue. From 90, 150, 230 at the top to 150, 190,
    // 240 below, red gains 60 and green 40, which passes; a flat fill gains 0 and fails.
    EXPECT_GT(int{low.r} - int{top.r}, 40);
    EXPECT_GT(int{low.g} - int{top.g}, 20);
}

TEST_F(FigureLookTest, AFighterShowsAFaceOverItsBodyAndCastsASoftShadow) {
    OPEN_WINDOW_OR_SKIP(270, 480);
    MakeFloor();
    game::Enemy* fighter = MakeFighter(Vector3::zero);
    fighter->transform()->SetEulerAngles({0, 180, 0});  // facing the camera
    engine::Camera* camera = Look({0, 2.5f, -5}, {0, 0.8f, 0});
    const PngImage image = Shoot();
    ASSERT_GT(image.width, 0);
    // The face's skin in the upper part of the figure, the owner's colour below it.
    EXPECT_GT(Share(image, 0.3, 0.1, 0.7, 0.4, Skin), 0.05);
    // Holds the face to the head: a figure skin-coloured all over would pass the check above but
    // fail here.
    EXPECT_LT(Share(image, 0.3, 0.45, 0.7, 0.75, Skin), 0.03);
    EXPECT_GT(Share(image, 0.3, 0.4, 0.7, 0.7, Owner), 0.08);
    // From above: the floor darkens where the fighter keeps the sun off it, and only there.
    camera->transform()->SetPosition({0, 7, -3});
    camera->transform()->LookAt({0.5f, 0, 0.8f});
    // Meadow() leaves out the fighter's own red and skin, so dark clothes do not pass for shadow.
    // The floor's plain green is about 179, which puts the cut at 150 below open floor and above
    // shaded floor.
    const auto shaded = [](Color32 c) { return Meadow(c) && c.g < 150; };
    const double withFighter = Share(Shoot(), 0.0, 0.0, 1.0, 1.0, shaded);
    // The second shot is the control. With the fighter gone and the view unchanged, under 0.2% of
    // the picture may be dark, so the 0.5% asked for above has to come from the fighter.
    fighter->gameObject()->SetActive(false);
    const PngImage bare = Shoot();
    EXPECT_GT(withFighter, 0.005);
    EXPECT_LT(Share(bare, 0.0, 0.0, 1.0, 1.0, shaded), 0.002);
}

TEST_F(FigureLookTest, WithoutSunShadowsAFighterAndACastleStillDarkenTheFloorUnderThem) {
    OPEN_WINDOW_OR_SKIP(270, 480);
    MakeFloor();
    game::Enemy* fighter = MakeFighter(Vector3::zero);
    game::Castle* castle = CastlePrefab::Build("Castle", nullptr, {12, 0, 0}, kOwner);
    castle->EnableCastle(false);
    // These circles lie on the ground in the owner's colour, and floor tinted by them could be
    // taken for shaded floor.
    for (const char* circle : {"Ring", "Outline", "Outline2"})
        castle->transform()->Find(circle)->gameObject()->SetActive(false);
    // The match's lighting: no shadow map.
    engine::Camera* camera = MakeCamera("Camera", {0, 9, -4}, Color::black);
    camera->transform()->LookAt({0, 0, 0});
    MakeSun(*camera, false);
    // The share of floor darker than the open floor in the picture's corner.
    const auto shaded = [](const PngImage& image) {
        // The limit is relative to this picture's own light: with open floor at 170, a floor pixel
        // counts as shaded below 158. The lower left corner must therefore show bare floor in
        // every view used here.
        const int open = image.At(2, image.height - 3).g;
        return Share(image, 0.0, 0.0, 1.0, 1.0,
                     [open](Color32 c) { return Meadow(c) && c.g + 12 < open; });
    };
    EXPECT_GT(shaded(Shoot()), 0.01);
    // Just the blob goes while the fighter stays in view, so the drop shows that the blob darkened
    // the floor and not the body.
    fighter->transform()->Find("BlobShadow")->gameObject()->SetActive(false);
    EXPECT_LT(shaded(Shoot()), 0.002);
    // The castle's, seen from above it.
    camera->transform()->SetPosition({12, 14, -4});
    camera->transform()->LookAt({12, 0, 0});
    EXPECT_GT(shaded(Shoot()), 0.01);
    // A castle's blob hangs under its level model, hence the path through Level1. The fighter's
    // blob is already off and cannot add to this count.
    castle->transform()->Find("Level1/BlobShadow")->gameObject()->SetActive(false);
    EXPECT_LT(shaded(Shoot()), 0.002);
}

TEST_F(FigureLookTest, EveryCastleLevelFliesTheOwnersColour) {
    OPEN_WINDOW_OR_SKIP(270, 480);
    MakeFloor();
    // The owner wears the colour being counted. At z = -30 it stands behind the cameras, which are
    // at z = -16 and look towards the castles.
    game::Enemy* owner = MakeFighter({0, 0, -30});
    engine::Camera* camera = Look(Vector3::zero, Vector3::forward);
    const auto spot = [](int i) { return Vector3{100.f * static_cast<float>(i), 0, 0}; };
    const float counts[] = {10.f, 50.f, 100.f, 150.f, 200.f, 270.f};
    for (int i = 0; i < game::Castle::kLevels; ++i) {
        game::Castle* castle = CastlePrefab::Build("Castle", nullptr, spot(i), kOwner);
        castle->ActorBelong = owner;
        castle->StackCount = counts[i];
        // Works the level out from StackCount, so the owner and the count are set before it. The
        // counts are picked to give one level each, from 10 for the first to 270 for the sixth.
        castle->calculate(false);
        castle->EnableCastle(false);
        // The circles on the ground wear the owner's colour too: only the castle counts here.
        for (const char* circle : {"Ring", "Outline", "Outline2"})
            castle->transform()->Find(circle)->gameObject()->SetActive(false);
    }
    // A new level's model takes a moment to come up, and a shot taken at once could miss it.
    world.StepSeconds(0.6f);
    double first = 0.0;
    for (int i = 0; i < game::Castle::kLevels; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        camera->transform()->SetPosition(spot(i) + Vector3{0, 10, -16});
        camera->transform()->LookAt(spot(i) + Vector3{0, 2.5f, 0});
        const PngImage image = Shoot();
        ASSERT_GT(image.width, 0);
        const double flags = Share(image, 0.0, 0.0, 1.0, 1.0, Owner);
        // In a picture of 270 by 480 this is about 130 pixels, so even the single flag of the
        // first level has to be clearly visible.
        EXPECT_GT(flags, 0.001);
        if (i == 0) first = flags;
    }
    // The last level's roofs and flags show far more of it than the first level's one flag.
    const PngImage last = Shoot();
    // The camera has not moved since the loop ended, so this shot shows the sixth castle again. If
    // the first level filled 0.4% of its picture, this one must fill more than 1.2%.
    EXPECT_GT(Share(last, 0.0, 0.0, 1.0, 1.0, Owner), first * 3.0);
}

/// Poses read from the bones' world places, headless.
TEST_F(FigureLookTest, TheLevelBarClearsTheCastleAtEveryLevel) {
    // The check is made in screen coordinates, because whether the bar covers the castle depends
    // on the camera's pitch and distance as well as on their heights.
    OPEN_WINDOW_OR_SKIP(270, 480);
    game::Enemy* owner = MakeFighter({0, 0, -30});
    const float counts[] = {10.f, 50.f, 100.f, 150.f, 200.f, 270.f};
    for (int i = 0; i < game::Castle::kLevels; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const Vector3 spot{100.f * static_cast<float>(i), 0, 0};
        game::Castle* castle = CastlePrefab::Build("Castle", nullptr, spot, kOwner);
        castle->ActorBelong = owner;
        castle->StackCount = counts[i];
        castle->calculate(false);
        castle->EnableCastle(false);
        // The game camera's pitch and its distance at this level, the castle off to one side.
        const float distance = CameraRig::kDistances[static_cast<std::size_t>(i)];
        const float pitch = CameraRig::kPitch * engine::Mathf::Deg2Rad;
        // The camera aims 6 to the right of the castle and 6 in front of it, which puts the castle
        // left of and above the middle of the picture.
        const Vector3 aim = spot + Vector3{6, 0, -6};
        engine::Camera* camera = MakeCamera("Camera", aim, Color::black);
        // Sine and cosine give an offset of length one, up and back, so the camera ends exactly
        // `distance` from its aim. A pitch of 60 degrees at distance 20 would give about 17.3 up
        // and 10 back.
        camera->transform()->SetPosition(aim +
                                         Vector3{0, std::sin(pitch), -std::cos(pitch)} * distance);
        camera->transform()->LookAt(aim);
        world.StepSeconds(0.6f);
        // The highest any part of the level's model reaches up the screen (y grows upwards)...
        Transform* model = castle->transform()->Find("Level" + std::to_string(i + 1));
        // Also proves that the brick count gave the level meant; otherwise a hidden model would be
        // measured.
        ASSERT_TRUE(model->gameObject()->activeInHierarchy());
        std::vector<engine::MeshRenderer*> parts;
        model->gameObject()->GetComponentsInChildren(parts);
        ASSERT_FALSE(parts.empty());
        // Starts below any real screen height so that the first corner replaces it; `bottom`
        // starts high for the same reason.
        float top = -1e9f;
        for (const engine::MeshRenderer* part : parts) {
            const engine::Bounds box = part->bounds();
            // The bits of `corner` choose the low or high side: 1 for x, 2 for y, 4 for z. Corner
            // 5 is high x, low y, high z. All eight are projected because which one ends up
            // highest on screen depends on the view. The box encloses the part, so the test errs
            // on the strict side.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 at{corner & 1 ? box.max().x : box.min().x,
                                 corner & 2 ? box.max().y : box.min().y,
                                 corner & 4 ? box.max().z : box.min().z};
                top = std::max(top, camera->WorldToScreenPoint(at).y);
            }
        }
        // ...stays under the bottom of the level bar's canvas, "LV" and the number included.
        const auto* canvas =
            static_cast<const engine::RectTransform*>(castle->StackBar->transform()->GetChild(0));
        // The canvas stands in the world and may be seen at a slant, so its lowest point on screen
        // can be any of the four corners.
        Vector3 corners[4];
        canvas->GetWorldCorners(corners);
        float bottom = 1e9f;
        for (const Vector3& corner : corners)
            bottom = std::min(bottom, camera->WorldToScreenPoint(corner).y);
        EXPECT_GT(bottom, top);
        // Switched off so that the next level is measured with its own castle and camera alone.
        castle->gameObject()->SetActive(false);
        camera->gameObject()->SetActive(false);
    }
}

TEST_F(FigureLookTest, AtTheWidestCameraTheHerosMarkerStillShowsItsColour) {
    // Larger than in the other tests, because the marker is a thin ring and would shrink to too
    // few pixels in a small window.
    OPEN_WINDOW_OR_SKIP(540, 960);
    MakeFloor();
    GameObject* object = GameObject::Create("Hero");
    GameObject* body = LevelBuilder::MakeActorBody(object->transform(), LevelBuilder::kHeroColor);
    // Built by hand in the same order as MakeFighter, which makes an Enemy and so would bring no
    // marker.
    auto* hero = object->AddComponent<game::Hero>();
    hero->color = LevelBuilder::kHeroColor;
    hero->renderer = body->GetComponent<engine::MeshRenderer>();
    ActorRig::Fit(*hero);
    MakeFighter({4, 0, 2});  // an enemy beside it wears no marker
    const float pitch = CameraRig::kPitch * engine::Mathf::Deg2Rad;
    // The last distance in the table is taken as the widest, so the table has to stay in rising
    // order.
    const float widest = CameraRig::kDistances.back();
    MakeSun(
        *MakeCamera("Camera", Vector3{0, std::sin(pitch), -std::cos(pitch)} * widest, Color::black),
        false);
    GameObject::Find("Camera")->transform()->LookAt(Vector3::zero);
    world.StepSeconds(0.2f);
    // The marker is drawn unlit: the hero's colour itself.
    const Color hue = LevelBuilder::kHeroColor * 255.f;
    const auto heroColoured = [hue](const PngImage& image) {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Color32 c = image.At(x, y);
                // Adds up how far the three channels are off: 15, 20 and 20 make 55 and count as
                // the hero's colour, 20 each make 60 and do not.
                count +=
                    std::abs(c.r - hue.r) + std::abs(c.g - hue.g) + std::abs(c.b - hue.b) < 60.f;
            }
        return count;
    };
    const int marked = heroColoured(Shoot());
    // The hero's body has the marker's colour too. Taking the second count from the first leaves
    // the ring alone: 900 with it and 500 without would mean 400 pixels of marker.
    hero->transform()->Find("Marker")->gameObject()->SetActive(false);
    const int bare = heroColoured(Shoot());
    // A ring a few pixels wide all round the hero, in the full-size window.
    EXPECT_GT(marked - bare, 200);
}

// Needs no window: it steps the world and reads bone positions and component flags instead of
// pixels.
class FigurePoseTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { MakeBrickPool(); }
    // The fighter stays unturned at the origin, so the world positions of its bones can be
    // compared with plain numbers: y is height above the floor, and z is forward.
    game::Enemy* MakeFighter() {
        GameObject* object = GameObject::Create("Fighter");
        GameObject* body = LevelBuilder::MakeActorBody(object->transform(), kOwner);
        auto* fighter = object->AddComponent<game::Enemy>();
        fighter->renderer = body->GetComponent<engine::MeshRenderer>();
        ActorRig::Fit(*fighter);
        // Gives the new components time to start and the figure time to take its first pose before
        // a test reads it.
        world.StepFrames(2);
        return fighter;
    }
    // `name` is a path below the hips and may hold slashes. The names must match the rig exactly,
    // so renaming a bone there means renaming it here.
    static Transform* Bone(game::Actor& fighter, const char* name) {
        return fighter.transform()->Find(std::string("RotateRig/Body/mixamorig:Hips/") + name);
    }
    // The hand hangs at the end of the arm, so its height tells how far the arm is raised without
    // reading any angles.
    static float HandHeight(game::Actor& fighter, const char* arm) {
        return Bone(fighter, arm)->Find("Hand")->position().y;
    }
};

TEST_F(FigurePoseTest, PileAndStackShadowsShowOnlyWhileTheyHoldBricks) {
    game::Enemy* fighter = MakeFighter();
    auto* stack = fighter->transform()->Find("StackShadow")->GetComponent<engine::RangeRing>();
    // The rig stays active while the pile is switched off further down, so the shadow is set up
    // from the rig and its own flag can still be read then.
    GameObject* rig = GameObject::Create("PileRig");
    GameObject* pileObject = GameObject::Create("Pile", rig->transform());
    pileObject->transform()->SetPosition({5, 0, 0});
    auto* pile = pileObject->AddComponent<game::Pile>();
    auto* pileShadow =
        BlobShadow::UnderPile(rig->transform(), *pile, 1.5f)->GetComponent<engine::RangeRing>();
    GameObject* brick = engine::Instantiate(LevelBuilder::BrickPrefab(), pileObject->transform());
    // The shadows are switched as frames run, not at the moment a brick moves, so a step comes
    // between each change and its checks.
    world.StepFrames(1);
    EXPECT_NEAR(pileShadow->transform()->position().x, 5.f, 1e-4f);
    EXPECT_TRUE(pileShadow->enabled());
    EXPECT_FALSE(stack->enabled());
    // The brick leaves the pile for the fighter's back.
    brick->transform()->SetParent(fighter->StackRig.Get());
    fighter->BackStack.emplace_back(brick->GetComponent<game::Block>());
    world.StepFrames(1);
    EXPECT_FALSE(pileShadow->enabled());
    EXPECT_TRUE(stack->enabled());
    // A pile held back with its bricks casts none until it is put out.
    brick->transform()->SetParent(pileObject->transform());
    fighter->BackStack.clear();
    // The brick is back under the pile by now, so counting bricks alone would light the shadow;
    // whether the pile is active has to matter as well.
    pileObject->SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(pileShadow->enabled());
    EXPECT_FALSE(stack->enabled());
    pileObject->SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(pileShadow->enabled());
}

TEST_F(FigurePoseTest, RunningSwingsTheLegsBothWaysWhileStandingKeepsThemStill) {
    game::Enemy* fighter = MakeFighter();
    Transform* leg = Bone(*fighter, "mixamorig:LeftUpLeg");
    // Records how far the lower leg gets to the front and to the back in 60 frames. Both start at
    // 0, the fighter's own z, so a leg held still at 0.02 gives 0.02 and 0, a spread well under
    // the 0.05 allowed.
    const auto swing = [&](float blend) {
        fighter->animator->SetFloat("Blend", blend);
        float forward = 0.f, back = 0.f;
        for (int frame = 0; frame < 60; ++frame) {
            world.StepFrame();
            const float z = leg->Find("Leg")->position().z;
            forward = std::max(forward, z);
            back = std::min(back, z);
        }
        return std::pair{forward, back};
    };
    const auto [standingForward, standingBack] = swing(0.f);
    EXPECT_LT(standingForward - standingBack, 0.05f);
    const auto [runningForward, runningBack] = swing(6.f);
    // Front and back have separate limits, so a leg that swings out to one side of the body only
    // would fail.
    EXPECT_GT(runningForward, 0.12f);
    EXPECT_LT(runningBack, -0.08f);
}

TEST_F(FigurePoseTest, EachActionPosesTheFigure) {
    // `act` brings the pose about and steps the world until it can be seen; `shows` then reads the
    // bones and changes nothing.
    struct Case {
        const char* name;
        std::function<void(game::Enemy&, engine::testing::TestWorld&)> act;
        std::function<bool(game::Enemy&)> shows;
    };
    // 1.11 above the floor, which holds as a world height because the fighter stands at y = 0.
    const float shoulder = 0.55f + 0.56f;
    const Case cases[] = {
        {"carrying raises both hands over the shoulders",
         [](game::Enemy& fighter, engine::testing::TestWorld& w) {
             GameObject* brick = game::SimpleBlockPool::Spawn(
                 nullptr, {2, 0.1f, 0}, engine::Quaternion::identity, nullptr, false);
             brick->SetActive(true);
             auto* block = brick->GetComponent<game::Block>();
             // Goes through the real pick-up instead of setting an animation, so the link from
             // carrying to the raised hands is tested too.
             fighter.Collect(block->collider.Get(), block);
             w.StepFrames(3);
         },
         [&](game::Enemy& fighter) {
             return HandHeight(fighter, "UpperBody/mixamorig:Spine/mixamorig:LeftArm") > shoulder &&
                    HandHeight(fighter, "UpperBody/mixamorig:Spine/mixamorig:RightArm") > shoulder;
         }},
        {"the throw winds the right hand up over the shoulder",
         [](game::Enemy& fighter, engine::testing::TestWorld& w) {
             // A fade of 0 starts the clip without mixing in the old pose. The reading comes after
             // just 0.1 seconds, during the wind-up.
             fighter.animator->CrossFade("Throw", 0.f);
             w.StepSeconds(0.1f);
         },
         [](game::Enemy& fighter) {
             return HandHeight(fighter, "UpperBody/mixamorig:Spine/mixamorig:RightArm") > 1.4f;
         }},
        {"a hit flings the arms out",
         [](game::Enemy& fighter, engine::testing::TestWorld& w) {
             fighter.animator->CrossFade("Hit1", 0.f);
             w.StepSeconds(0.2f);
         },
         [](game::Enemy& fighter) {
             const Vector3 hand = Bone(fighter, "UpperBody/mixamorig:Spine/mixamorig:LeftArm")
                                      ->Find("Hand")
                                      ->position();
             // The fighter faces +z, so its left is -x, and an arm flung outwards carries the left
             // hand to a negative x.
             return hand.x < -0.7f;
         }},
        {"a fall lays the figure down",
         [](game::Enemy& fighter, engine::testing::TestWorld& w) {
             fighter.animator->CrossFade("Die", 0.f);
             // Long enough for the body to get down; the head must then be under 0.6, far below
             // the height of a standing fighter's shoulders.
             w.StepSeconds(0.8f);
         },
         [](game::Enemy& fighter) {
             return Bone(fighter, "UpperBody/mixamorig:Spine/mixamorig:Head")->position().y < 0.6f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Enemy* fighter = MakeFighter();
        c.act(*fighter, world);
        EXPECT_TRUE(c.shows(*fighter));
        // Every case gets a fresh fighter at the same spot. The step after this lets the
        // destruction take effect before the next one is made, so no pose or carried brick is
        // handed on.
        engine::Destroy(fighter->gameObject());
        world.StepFrame();
    }
}

}  // namespace
}  // namespace scenes
