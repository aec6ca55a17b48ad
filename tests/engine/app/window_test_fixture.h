// A window over a TestWorld: the real front end drawing a scene the test builds, with helpers to
// step frames and read back what was drawn. Skips the test when no window can be opened (no
// display); `bash setup.sh test` runs the suites under xvfb-run when there is no display.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/window_front_end.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/app/png_image.h"
#include "tests/support/test_world.h"

namespace engine::testing {

class WindowTest : public WorldTest {
protected:
    /// Opens a window of `width` x `height` points; false (and the test skipped) without one.
    bool OpenWindow(int width = 540, int height = 960) {
        // Xvfb has no GPU: llvmpipe draws the same pixels on any machine.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        // No sound card needed: the dummy driver mixes and discards.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Keep the driver mapped after GL lets it go, so LeakSanitizer can name (and the
        // suppressions skip) what it keeps for the process's life.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.title = "stackfort test";
        std::string error;
        window = WindowFrontEnd::Open(settings, error);
        if (!window) return false;
        window->Attach(world.engine());
        return true;
    }

    /// Steps `frames` frames and reads the last one back.
    PngImage Shoot(int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            window->PumpEvents();
            world.StepFrame();
        }
        const std::filesystem::path file = world.dataDir() / "shot.png";
        std::string error;
        EXPECT_TRUE(window->SaveScreenshot(file, error)) << error;
        PngImage image = PngImage::Read(file, error);
        EXPECT_GT(image.width, 0) << error;
        return image;
    }

    /// Keeps the last shot as `name` in the folder STACKFORT_SHOTS names, for a person to look
    /// at; without it, nothing.
    void Keep(const char* name) const {
        if (const char* folder = std::getenv("STACKFORT_SHOTS"))
            std::filesystem::copy_file(world.dataDir() / "shot.png",
                                       std::filesystem::path(folder) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    Camera* MakeCamera(const std::string& name, Vector3 position, Color background) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }
    MeshRenderer* MakeShape(PrimitiveType type, Vector3 position, Color color) {
        GameObject* object = GameObject::Create("shape");
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->primitive = type;
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    /// A root overlay canvas filling the 1080 x 1920 screen at scale 1.
    Transform* MakeCanvas(int sortingOrder = 0) {
        GameObject* object = GameObject::Create<RectTransform>("canvas");
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return object->transform();
    }
    /// A UI object covering `area` (screen pixels under a root canvas) with component T.
    template <typename T>
    T* MakeUi(Transform* parent, Rect area) {
        GameObject* object = GameObject::Create<RectTransform>("ui", parent);
        auto* rect = RectTransformOf(object);
        rect->SetAnchors(Vector2::zero, Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetAnchoredPosition(area.position());
        rect->SetSizeDelta(area.size());
        return object->AddComponent<T>();
    }

    std::unique_ptr<WindowFrontEnd> window;
};

#define OPEN_WINDOW_OR_SKIP(...)                                              \
    do {                                                                      \
        if (!OpenWindow(__VA_ARGS__)) GTEST_SKIP() << "no window to draw in"; \
    } while (false)

/// Channels within `tolerance` of the colour (alpha ignored).
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 40) {
    const auto off = [&](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "got (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
               << "), expected about (" << int{expected.r} << ", " << int{expected.g} << ", "
               << int{expected.b} << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
