// What a person sees of the lighting, outlines and sprites, read back from the window.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/resources.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "tests/engine/app/window_test_fixture.h"

namespace engine::testing {
namespace {

int Brightness(Color32 c) {
    return (int{c.r} + int{c.g} + int{c.b}) / 3;
}

class LookTest : public WindowTest {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so the tests can use the window
        // without checking for it.
        if (!OpenWindow()) GTEST_SKIP() << "no window to draw in";
    }
    /// The 540 x 960 window shows the 1080 x 1920 screen at half size.
    Color32 AtScreen(const PngImage& image, float x, float y) const {
        // Image rows count down from the top while screen y counts up, hence the flip. Screen
        // point (540, 1500) is read at column 270, row 960 - 1 - 750 = 209.
        return image.At(static_cast<int>(x * 0.5f), image.height - 1 - static_cast<int>(y * 0.5f));
    }
    // Projects through the camera that Aim stored, so Aim has to run first; the pointer is null
    // until then.
    Color32 AtWorld(const PngImage& image, Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return AtScreen(image, screen.x, screen.y);
    }
    // The position and the target must differ, because their difference is the direction the
    // camera looks in. With the default black background, a sample that misses its shape reads as
    // dark and fails the brightness checks.
    void Aim(Vector3 position, Vector3 target, Color background = Color::black) {
        camera = MakeCamera("main", position, background);
        camera->gameObject()->tag = Camera::kMainCameraTag;
        camera->transform()->SetRotation(Quaternion::LookRotation(target - position));
    }
    void Sun(float intensity) {
        GameObject* sun = GameObject::Create("sun");
        // The slanted direction meets the top, front and side of an unturned cube at different
        // angles; a light along one axis would leave some of them equally bright.
        sun->transform()->SetRotation(Quaternion::Euler(50.f, -30.f, 0.f));
        sun->AddComponent<Light>()->intensity = intensity;
    }
    Light* Lamp(LightType type, Vector3 position, Color color, float range) {
        GameObject* object = GameObject::Create("lamp");
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(Quaternion::Euler(90.f, 0.f, 0.f));  // shining down
        auto* light = object->AddComponent<Light>();
        light->type = type;
        light->color = color;
        light->range = range;
        light->intensity = 2.f;
        return light;
    }

    Camera* camera = nullptr;
};

TEST_F(LookTest, TheSunShadesEachFaceOfAShapeByItsTurn) {
    Aim({2.5f, 3.f, -4.f}, Vector3::zero);
    Sun(1.f);
    MakeShape(PrimitiveType::Cube, Vector3::zero, Color::white);
    const PngImage image = Shoot();
    // The cube is one unit wide around the origin, so these three points are the centres of the
    // faces turned towards the camera.
    const int top = Brightness(AtWorld(image, {0.f, 0.5f, 0.f}));
    const int front = Brightness(AtWorld(image, {0.f, 0.f, -0.5f}));
    const int side = Brightness(AtWorld(image, {0.5f, 0.f, 0.f}));
    EXPECT_GT(top, 40);
    EXPECT_GT(std::abs(top - front), 20) << top << " vs " << front;
    EXPECT_GT(std::abs(front - side), 20) << front << " vs " << side;
    EXPECT_GT(std::abs(top - side), 20) << top << " vs " << side;
}

TEST_F(LookTest, TurnedAndStretchedShapesShadeByTheWayTheirFacesTurn) {
    Aim({0.f, 6.f, -6.f}, Vector3::zero);
    Sun(1.f);
    MakeShape(PrimitiveType::Cube, {-2.f, 0.f, 0.f}, Color::white);
    // A quarter turn about x puts another face on top; stretched along x and turned about y it
    // still has a flat top.
    MakeShape(PrimitiveType::Cube, {0.f, 0.f, 0.f}, Color::white)
        ->transform()
        ->SetRotation(Quaternion::Euler(90.f, 0.f, 0.f));
    Transform* stretched =
        MakeShape(PrimitiveType::Cube, {2.f, 0.f, 0.f}, Color::white)->transform();
    stretched->SetRotation(Quaternion::Euler(0.f, 30.f, 0.f));
    // The height stays 1, so the top is still at y = 0.5 where it is sampled. Uneven scaling
    // combined with a turn would show up here if the normals were not corrected for it.
    stretched->SetLocalScale({1.5f, 1.f, 0.5f});
    const PngImage image = Shoot();
    const int plain = Brightness(AtWorld(image, {-2.f, 0.5f, 0.f}));
    EXPECT_GT(plain, 40);
    EXPECT_NEAR(Brightness(AtWorld(image, {0.f, 0.5f, 0.f})), plain, 4);
    EXPECT_NEAR(Brightness(AtWorld(image, {2.f, 0.5f, 0.f})), plain, 4);
}

TEST_F(LookTest, PointAndSpotLightsLightTheGroundWithinTheirReach) {
    Aim({0.f, 9.f, -7.f}, Vector3::zero);
    Sun(0.f);
    // Low enough for ground that no lamp reaches to stay under the limit of 30 checked below.
    RenderRegistry::Get().settings().ambientLight = Color(0.05f, 0.05f, 0.05f, 1.f);
    MakeShape(PrimitiveType::Plane, Vector3::zero, Color(0.8f, 0.8f, 0.8f, 1.f));
    Lamp(LightType::Point, {2.f, 1.f, 0.f}, Color::red, 2.5f);
    Lamp(LightType::Spot, {-2.5f, 3.f, 0.f}, Color::green, 6.f)->spotAngle = 30.f;
    const PngImage image = Shoot();

    // Each lamp is sampled straight below itself. The other colour has to stay low, which shows
    // that neither lamp spills onto the other's spot.
    const Color32 underPoint = AtWorld(image, {2.f, 0.f, 0.f});
    EXPECT_GT(underPoint.r, 120);
    EXPECT_LT(underPoint.g, 40);
    const Color32 underSpot = AtWorld(image, {-2.5f, 0.f, 0.f});
    EXPECT_GT(underSpot.g, 120);
    EXPECT_LT(underSpot.r, 40);
    // Beyond the point light's range and outside the spot's cone the ground stays dark.
    EXPECT_LT(Brightness(AtWorld(image, {4.8f, 0.f, 3.5f})), 30);
    // This point is about 3.9 from the spot light, inside its range of 6, but about 40 degrees off
    // its axis, so it is the cone that keeps it dark. The point checked before it is about 4.6
    // from the point light, whose range is 2.5.
    EXPECT_LT(Brightness(AtWorld(image, {-2.5f, 0.f, 2.5f})), 30);
}

TEST_F(LookTest, AnOutlineRingsTheShapeItIsOn) {
    Aim({0.f, 0.f, -5.f}, Vector3::zero, Color::blue);
    Sun(1.f);
    MeshRenderer* cube = MakeShape(PrimitiveType::Cube, Vector3::zero, Color::red);
    auto* outline = cube->gameObject()->AddComponent<Outline>();
    outline->color = Color::yellow;
    outline->width = 16.f;
    MakeShape(PrimitiveType::Sphere, {2.f, 0.f, 0.f}, Color::red);  // no outline of its own
    const PngImage image = Shoot();

    // The right edge of the cube's front face is its outermost edge as seen from here. The outline
    // is 16 wide, so 8 units out lies in the middle of it and 40 units out lies well past it.
    const Vector3 edge = camera->WorldToScreenPoint({0.5f, 0.f, -0.5f});
    EXPECT_TRUE(Near(AtScreen(image, edge.x + 8.f, edge.y), {255, 255, 0})) << "the outline";
    // The wide tolerance allows for the sun's shading, which changes the plain red; the outline
    // and the background are compared more tightly.
    EXPECT_TRUE(Near(AtScreen(image, edge.x - 12.f, edge.y), {255, 0, 0}, 110)) << "the cube";
    EXPECT_TRUE(Near(AtScreen(image, edge.x + 40.f, edge.y), {0, 0, 255})) << "beyond it";
    const Vector3 ball = camera->WorldToScreenPoint({2.5f, 0.f, 0.f});
    EXPECT_TRUE(Near(AtScreen(image, ball.x + 8.f, ball.y), {0, 0, 255})) << "no outline";
}

TEST_F(LookTest, ParticlesDrawAsSoftDiscsOfTheirColour) {
    Aim({0.f, 0.f, -5.f}, Vector3::zero, Color::blue);
    auto* system = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    // With no steady emission and no speed, the one particle from Emit stays at the origin, where
    // it is sampled.
    system->rateOverTime = 0.f;
    system->startSpeed = 0.f;
    system->startSize = 2.f;
    system->startColor = Color::yellow;
    system->Emit(1);
    const PngImage image = Shoot();
    EXPECT_TRUE(Near(AtWorld(image, Vector3::zero), {255, 255, 0})) << "the middle";
    // A size of 2 makes the quad reach 1 unit each way, so (0.9, 0.9) is inside it but about 1.27
    // from the centre, outside a disc of radius 1.
    EXPECT_TRUE(Near(AtWorld(image, {0.9f, 0.9f, 0.f}), {0, 0, 255})) << "the quad's corner";
}

TEST_F(LookTest, ImagesShowTheirSpritesTintedAndSlicedPanelsKeepTheirBorders) {
    Aim({0.f, 0.f, -5.f}, Vector3::zero, Color::blue);
    auto disc = std::make_shared<Texture2D>(64, 64);
    PixelCanvas(*disc).FillCircle({32.f, 32.f}, 24.f, Color::white);
    // Registered under "Sprites/", while the images below name the sprite without that prefix.
    Resources::Register<Texture2D>("Sprites/TestDisc", disc);
    auto frame = std::make_shared<Texture2D>(32, 32);
    PixelCanvas(*frame).FillRect({0.f, 0.f, 32.f, 32.f}, Color::black);
    PixelCanvas(*frame).FillRect({6.f, 6.f, 20.f, 20.f}, Color::white);
    // The 12-pixel border takes in the 6 black pixels and 6 of the white ones, so the whole black
    // rim lies in the part that slicing does not stretch.
    frame->border = {12.f, 12.f, 12.f, 12.f};
    Resources::Register<Texture2D>("Sprites/TestFrame", frame);

    Transform* canvas = MakeCanvas();
    auto* icon = MakeUi<Image>(canvas, {440.f, 1400.f, 200.f, 200.f});
    icon->sprite = "TestDisc";
    icon->color = Color::green;
    auto* panel = MakeUi<Image>(canvas, {100.f, 400.f, 800.f, 400.f});
    panel->sprite = "TestFrame";
    panel->type = Image::Type::Sliced;
    MakeUi<Image>(canvas, {100.f, 1000.f, 100.f, 100.f})->sprite = "NoSuchSprite";
    const PngImage image = Shoot();

    EXPECT_TRUE(Near(AtScreen(image, 540.f, 1500.f), {0, 255, 0})) << "the disc, tinted";
    // The image shows 64 pixels across 200 units, so 10 units in is about 3 pixels from each side.
    // The circle starts 8 pixels in at its nearest, which leaves this corner unpainted.
    EXPECT_TRUE(Near(AtScreen(image, 450.f, 1410.f), {0, 0, 255})) << "its transparent corner";
    EXPECT_TRUE(Near(AtScreen(image, 102.f, 600.f), {0, 0, 0})) << "the panel's frame";
    // Stretched as a whole, each texture pixel would cover 800 / 32 = 25 units and the black rim
    // 150, so this point, 30 units in, would be black.
    EXPECT_TRUE(Near(AtScreen(image, 130.f, 600.f), {255, 255, 255})) << "not stretched";
    EXPECT_TRUE(Near(AtScreen(image, 500.f, 600.f), {255, 255, 255})) << "the middle";
    EXPECT_TRUE(Near(AtScreen(image, 150.f, 1050.f), {255, 255, 255})) << "unknown: flat";
}

}  // namespace
}  // namespace engine::testing
