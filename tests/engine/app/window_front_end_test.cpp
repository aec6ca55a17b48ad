#include "engine/app/window_front_end.h"

#include <gtest/gtest.h>

#include "engine/app/letterbox.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/engine/app/window_test_fixture.h"

// D-Bus, which SDL's video start-up reaches, keeps allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}

// The leak check's tracking of dynamic TLS (the GL driver's) guesses glibc's TLS layout from the
// block's address and, where the guess misfires, reads garbage and crashes after a passing test.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace engine::testing {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kYellow{255, 255, 0};
constexpr Color32 kMagenta{255, 0, 255};
constexpr Color32 kBlack{0, 0, 0};

struct WindowCase {
    const char* name;
    int width;
    int height;
};

// A red cube before the main camera on a blue background, with UI above it: a green image in the
// top-right corner, a raw image in the bottom-left showing a second camera's yellow texture, a
// white text, and two canvases overlapping in the middle-right.
class ScreenshotTest : public WindowTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void BuildScene() {
        Camera* main = MakeCamera("main", {0.f, 0.f, -5.f}, Color(0.f, 0.f, 1.f, 1.f));
        main->gameObject()->tag = Camera::kMainCameraTag;
        MakeShape(PrimitiveType::Cube, Vector3::zero, Color::red);
        GameObject::Create("sun")->AddComponent<Light>();  // shines along +Z, onto the cube

        Camera* side = MakeCamera("side", {0.f, 50.f, 0.f}, Color(1.f, 1.f, 0.f, 1.f));
        side->targetTexture = &texture;

        Transform* canvas = MakeCanvas();
        MakeUi<Image>(canvas, {880.f, 1720.f, 200.f, 200.f})->color = Color::green;
        MakeUi<RawImage>(canvas, {0.f, 0.f, 200.f, 200.f})->texture = &texture;
        auto* text = MakeUi<Text>(canvas, {40.f, 1300.f, 600.f, 200.f});
        text->fontSize = 120.f;
        text->SetText("Hello <u>there</u>");

        // The higher sorting order wins even though its canvas is enabled first.
        Transform* top = MakeCanvas(5);
        MakeUi<Image>(top, {700.f, 300.f, 200.f, 200.f})->color = Color::magenta;
        MakeUi<Image>(MakeCanvas(0), {700.f, 300.f, 200.f, 200.f})->color = Color::cyan;
        // A group at alpha 0 hides what is below it.
        auto* hidden = MakeUi<Image>(top, {700.f, 600.f, 200.f, 200.f});
        hidden->color = Color::green;
        hidden->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f;
    }

    RenderTexture texture{64, 64};
};

TEST_P(ScreenshotTest, ShowsTheSceneAndTheUiLetterboxedInTheWindow) {
    OPEN_WINDOW_OR_SKIP(GetParam().width, GetParam().height);
    BuildScene();
    const PngImage image = Shoot();
    ASSERT_EQ(image.width, GetParam().width);
    ASSERT_EQ(image.height, GetParam().height);

    const Letterbox box =
        Letterbox::Fit({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                       {static_cast<float>(image.width), static_cast<float>(image.height)});
    // Screen pixels (origin bottom-left) to the image's pixels (origin top-left).
    const auto at = [&](float x, float y) {
        const Rect& v = box.viewport();
        return image.At(static_cast<int>(v.x + x * box.scale()),
                        image.height - 1 - static_cast<int>(v.y + y * box.scale()));
    };
    EXPECT_TRUE(Near(at(540.f, 960.f), kRed)) << "the cube";
    EXPECT_TRUE(Near(at(540.f, 150.f), kBlue)) << "the background";
    EXPECT_TRUE(Near(at(980.f, 1820.f), kGreen)) << "the corner image";
    EXPECT_TRUE(Near(at(100.f, 100.f), kYellow)) << "the raw image of the side camera";
    EXPECT_TRUE(Near(at(800.f, 400.f), kMagenta)) << "the higher sorting order";
    EXPECT_TRUE(Near(at(800.f, 700.f), kBlue)) << "the image under a transparent group";

    int bright = 0;
    for (float y = 1300.f; y < 1500.f; y += 2.f)
        for (float x = 40.f; x < 640.f; x += 2.f) {
            const Color32 pixel = at(x, y);
            bright += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
        }
    EXPECT_GT(bright, 100) << "the text";

    if (box.viewport().x >= 2.f) {
        EXPECT_TRUE(Near(image.At(0, image.height / 2), kBlack)) << "the side bar";
    }
    if (box.viewport().y >= 2.f) {
        EXPECT_TRUE(Near(image.At(image.width / 2, 0), kBlack)) << "the top bar";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenshotTest,
                         ::testing::Values(WindowCase{"Portrait", 540, 960},
                                           WindowCase{"Wide", 720, 960},
                                           WindowCase{"Tall", 540, 1160}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, ThePointerArrivesInScreenPixelsAndClosingAsksToQuit) {
    OPEN_WINDOW_OR_SKIP(720, 960);
    // Park the real pointer where the test presses, so the server's own motion events agree.
    SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 90, 480);
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(5);
        window->PumpEvents();
    }
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 90;  // the picture's left edge, halfway down
    press.button.y = 480;
    SDL_PushEvent(&press);
    window->PumpEvents();
    world.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 0.f, 1.f);
    EXPECT_NEAR(Input::mousePosition().y, 960.f, 1.f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->PumpEvents();
    EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace
}  // namespace engine::testing
