// WindowFrontEnd: the game in a desktop window — SDL2 for the window and devices, OpenGL 3.3 core
// for drawing. The game never sees it: it draws only from the engine's render and UI state and
// feeds the engine's input source.
//
//   auto window = WindowFrontEnd::Open(settings, error);   // nullptr: no display (see error)
//   window->Attach(engine);          // draws in the engine's Render phase, feeds its input
//   each frame: window->PumpEvents(); engine.Step(); window->Present();
//
// The engine's screen (Screen, 1080 x 1920 portrait) is letterboxed into the window: the 3D picture
// and the UI are scaled to fit, with black bars beside; the pointer is mapped back through the same
// letterbox. Closing the window asks the engine to quit. `Present` shows the frame, then holds the
// loop to Time::targetFrameRate against the real clock, or leaves pacing to the display's vertical
// sync when Time::vSyncCount is above 0 (SDL_GL_SetSwapInterval). Screen::sleepTimeout NeverSleep
// keeps the screen saver off. Attaching also opens the sound device (SdlAudioOutput); without one
// the game runs silent after one log line.
//
// One window at a time; main thread only. The front end must be destroyed before its engine.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_pacer.h"
#include "engine/app/letterbox.h"
#include "engine/app/sdl_input_source.h"
#include "engine/core/clock.h"

namespace engine {

class Engine;
class GlRenderer;
class RenderTargetCache;
class SdlAudioOutput;
class TextRenderer;
class UiPainter;

struct WindowSettings {
    int width = 540;  ///< window points at start; the window can be resized
    int height = 960;
    std::string title = "stackfort";
    std::filesystem::path font;  ///< UI font; empty: TextRenderer::DefaultFontPath()
};

class WindowFrontEnd {
public:
    /// True when a display server is named ($DISPLAY or $WAYLAND_DISPLAY).
    static bool DisplayAvailable();
    /// The window with its GL context current, or nullptr with `error` saying why.
    static std::unique_ptr<WindowFrontEnd> Open(const WindowSettings& settings, std::string& error);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    /// Draws `engine`'s frames, plays its sound and feeds its input from now on. Once; `engine`
    /// must outlive this.
    void Attach(Engine& engine);
    /// Hands the window's pending events to the input source; a close requests quit.
    void PumpEvents();
    /// Shows the frame drawn in the last Step and waits out the rest of the frame interval.
    void Present();
    /// Writes the frame drawn in the last Step (call it before Present) as a PNG of the window's
    /// drawable size. False with `error` set when the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

    /// The letterbox for the window's current drawable size.
    Letterbox CurrentLetterbox() const;

private:
    WindowFrontEnd(SDL_Window* window, SDL_GLContext context, const WindowSettings& settings);
    void Draw();
    Vector2 PixelsPerPoint() const;
    void ApplyDisplaySettings();

    SDL_Window* window_;
    SDL_GLContext context_;
    std::unique_ptr<RenderTargetCache> targets_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<UiPainter> painter_;
    std::unique_ptr<SdlAudioOutput> audio_;
    SdlInputSource input_;
    SteadyClock clock_;
    FramePacer pacer_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    int swapInterval_ = -1;        // as last set; -1 not yet
    int sleepTimeout_ = 0;         // Screen::sleepTimeout as last applied
    std::vector<uint8_t> pixels_;  // screenshot scratch
};

}  // namespace engine
