/*
 * Owns an SDL window with its OpenGL context and ties them to an engine. Attach hooks Draw into
 * the Render phase, so the picture is made inside the engine's step; Present then swaps it to the
 * screen and paces the loop. SaveScreenshot reads the back buffer, so it belongs between those
 * two. Drawing, input mapping and screenshots ask for the current drawable size each time instead
 * of caching it, so a resize needs no handling of its own.
 */
#include "engine/app/window_front_end.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <exception>

#include "engine/app/gl_api.h"
#include "engine/app/gl_renderer.h"
#include "engine/app/png_writer.h"
#include "engine/app/render_target_cache.h"
#include "engine/app/sdl_audio_output.h"
#include "engine/app/text_renderer.h"
#include "engine/app/ui_painter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_service.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_registry.h"

namespace engine {
namespace {

// A variable that is set but empty counts as unset.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The message is built before SDL_Quit, while SDL's error text is still there to read. Callers
// need no SDL_Quit of their own on these paths.
std::string Failure(const char* what) {
    std::string error = fmt::format("{}: {}", what, SDL_GetError());
    SDL_Quit();
    return error;
}

}  // namespace

bool WindowFrontEnd::DisplayAvailable() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const WindowSettings& settings,
                                                     std::string& error) {
    if (!DisplayAvailable()) {
        error = "no display ($DISPLAY and $WAYLAND_DISPLAY are unset)";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = Failure("SDL video does not start");
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = Failure("no window");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        SDL_DestroyWindow(window);
        error = Failure("no OpenGL 3.3 core context");
        return nullptr;
    }
    // If the constructor throws, the destructor does not run, but the members already built are
    // destroyed during unwinding, before the handler starts. They can therefore still release GL
    // objects in a live context; the handler then frees the context, the window and SDL itself.
    try {
        return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(window, context, settings));
    } catch (const std::exception& failure) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        error = failure.what();
        return nullptr;
    }
}

// The renderer and painter are handed references to the render targets and text renderer, so those
// two are declared, and thus built, first. The pacer likewise needs the clock declared ahead of
// it.
WindowFrontEnd::WindowFrontEnd(SDL_Window* window, SDL_GLContext context,
                               const WindowSettings& settings)
    : window_(window),
      context_(context),
      targets_(std::make_unique<RenderTargetCache>()),
      text_(std::make_unique<TextRenderer>(settings.font)),
      renderer_(std::make_unique<GlRenderer>(*targets_)),
      painter_(std::make_unique<UiPainter>(*targets_, *text_)),
      pacer_(clock_) {}

// Unhooks from the engine first, so it can no longer call Draw on a dying object; this is why the
// engine must still be alive. The input source is cleared only if it is still this window's,
// leaving a replacement set by someone else in place.
WindowFrontEnd::~WindowFrontEnd() {
    if (engine_ != nullptr) {
        engine_->RemoveHook(hook_);
        if (auto* input = engine_->FindService<InputService>(); input && input->source() == &input_)
            input->SetSource(nullptr);
    }
    audio_.reset();
    // GL objects go while their context is still current.
    painter_.reset();
    // Reset by hand, users before what they refer to: left to the implicit member destruction,
    // these would go only after the context is deleted below.
    renderer_.reset();
    text_.reset();
    targets_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The hook captures this, so the front end must stay at its address until the destructor removes
// the hook. Failing to open sound is not an error here: the reason is logged and the rest carries
// on.
void WindowFrontEnd::Attach(Engine& engine) {
    engine_ = &engine;
    hook_ = engine.AddHook(FramePhase::Render, [this] { Draw(); });
    std::string error;
    audio_ = SdlAudioOutput::Open(error);
    if (audio_)
        audio_->Attach(engine);
    else
        Debug::Log(fmt::format("Running silent: {}", error));
    engine.Service<InputService>().SetSource(&input_);
}

Letterbox WindowFrontEnd::CurrentLetterbox() const {
    int width = 0;
    int height = 0;
    // The drawable size is in pixels, which on a high-DPI display differs from the window size in
    // points.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Letterbox::Fit(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
        {static_cast<float>(width), static_cast<float>(height)});
}

// Scale from window points to drawable pixels, per axis: a window 540 points wide with a 1080
// pixel drawable gives 2. A size of zero is replaced by 1 to avoid dividing by zero.
Vector2 WindowFrontEnd::PixelsPerPoint() const {
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    const Vector2 drawable = CurrentLetterbox().drawableSize();
    return {drawable.x / static_cast<float>(points > 0 ? points : 1),
            drawable.y / static_cast<float>(pointsHigh > 0 ? pointsHigh : 1)};
}

void WindowFrontEnd::PumpEvents() {
    // Taken once per call, so every event of this batch is mapped with the same letterbox and
    // scale.
    const Letterbox letterbox = CurrentLetterbox();
    const Vector2 pixelsPerPoint = PixelsPerPoint();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const bool closing =
            event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
        if (closing && engine_ != nullptr) engine_->RequestQuit();
        input_.Handle(event, letterbox, pixelsPerPoint);
    }
}

void WindowFrontEnd::Draw() {
    const Letterbox letterbox = CurrentLetterbox();
    const Vector2 drawable = letterbox.drawableSize();
    // Earlier drawing may have left another framebuffer, a scissor box or depth writes off.
    // glClear obeys all three, so they are put back first; otherwise part of the window or its
    // depth could keep old contents.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);  // the bars
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderRegistry* render = engine_->FindService<RenderRegistry>();
    if (render != nullptr) renderer_->Render(*render, letterbox.viewport());
    // Painted after the 3D picture so the UI lands on top of it. The painter accepts a null
    // registry, so neither service has to exist.
    painter_->Paint(engine_->FindService<UiRegistry>(), render, letterbox);
}

void WindowFrontEnd::ApplyDisplaySettings() {
    // Negative counts are treated as 0. The interval is remembered only when SDL accepts it, so a
    // refused one is tried again at the next Present.
    const int interval = Time::vSyncCount() > 0 ? Time::vSyncCount() : 0;
    if (interval != swapInterval_ && SDL_GL_SetSwapInterval(interval) == 0)
        swapInterval_ = interval;
    if (Screen::sleepTimeout != sleepTimeout_) {
        sleepTimeout_ = Screen::sleepTimeout;
        if (sleepTimeout_ == SleepTimeout::NeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

void WindowFrontEnd::Present() {
    // Applied before the swap, so a changed interval already governs this frame.
    ApplyDisplaySettings();
    SDL_GL_SwapWindow(window_);
    if (Time::vSyncCount() <= 0)
        pacer_.Wait(Time::EffectiveFrameRate());
    else
        pacer_.Reset();
}

bool WindowFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    const Vector2 drawable = CurrentLetterbox().drawableSize();
    const int width = static_cast<int>(drawable.x);
    const int height = static_cast<int>(drawable.y);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Room for two images: the flipped result in the first half, GL's raw rows in the second. At
    // 540 x 960 a row is 2160 bytes and each half 2,073,600. Separate halves never overlap, as
    // memcpy requires.
    pixels_.resize(stride * static_cast<std::size_t>(height) * 2);
    uint8_t* bottomUp = pixels_.data() + stride * static_cast<std::size_t>(height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, matching the stride computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp);
    // GL reads the bottom row first; the file wants the top first, fully opaque.
    for (int row = 0; row < height; ++row) {
        // With 960 rows, output row 0 comes from raw row 959 and output row 959 from raw row 0.
        uint8_t* to = pixels_.data() + static_cast<std::size_t>(row) * stride;
        std::memcpy(to, bottomUp + static_cast<std::size_t>(height - 1 - row) * stride, stride);
        for (std::size_t alpha = 3; alpha < stride; alpha += 4) to[alpha] = 255;
    }
    // Drops the raw half so the writer gets exactly one image; the vector keeps its capacity for
    // the next screenshot.
    pixels_.resize(stride * static_cast<std::size_t>(height));
    return PngWriter::Write(file, width, height, pixels_, error);
}

}  // namespace engine
