// Application: the program's run from start-up to quit, shared by every front end.
//
//   Application app(options);          // log file, persistent folder (locked, stale
//                                      // temporaries removed), preferences, seed
//   app.AddStartupHook(...);           // run once before the first scene loads
//   return app.Run();                  // loads build index 0 and steps frames until done
//
// Unless `headless` is set the application opens a window (WindowFrontEnd) when a display is
// available, and falls back to headless when it cannot. Windowed runs read the real clock and are
// paced by the window; headless runs advance a virtual clock by 1/targetFrameRate per frame and
// never sleep. A run ends after `frames` frames, when `Application::Quit()` is called or the window
// is closed, on SIGTERM, SIGINT or SIGHUP, or (headless without a frame limit) after `demoFrames`.
// With `screenshot` the last frame is written there as a PNG. Quitting runs OnApplicationQuit and
// flushes the preferences.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace engine {

class CommandLine;
class FolderLock;
class QuitSignals;
class JsonPreferenceStore;
class WindowFrontEnd;

struct ApplicationOptions {
    bool headless = true;
    std::optional<uint64_t> frames;
    std::optional<std::string> screenshot;  ///< PNG of the last frame; needs `frames` and a window
    std::optional<std::string> font;        ///< UI font file for the window
    std::optional<uint32_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> logFile;
    std::optional<std::string>
        caFile;  ///< certificate authorities HTTPS trusts instead of the system's
    uint64_t demoFrames = 3600;

    /// Declares the engine's options on `commandLine`.
    static void Declare(CommandLine& commandLine);
    static ApplicationOptions From(const CommandLine& commandLine);
    /// Empty when the options go together and name files that can be read, else a one-line
    /// reason they do not.
    std::string Conflict() const;
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();

    Engine& engine() { return *engine_; }
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }
    /// The engine generator's seed: `--seed`, else a fresh one (logged, so the run can be
    /// replayed).
    uint32_t seed() const { return seed_; }

    /// True when another running game holds the data folder: Run then only says so and returns
    /// kExitFolderInUse.
    bool folderInUse() const;
    /// True when a window opened; a run asked to be windowed is headless without a display.
    bool windowed() const { return window_ != nullptr; }
    /// How many frames a headless run without `frames` plays (the options' `demoFrames`).
    void SetDemoFrames(uint64_t frames) { options_.demoFrames = frames; }

    void AddStartupHook(std::function<void()> hook) { startupHooks_.push_back(std::move(hook)); }
    /// Exit codes of Run beyond 0 (done) and 1 (no screenshot); 2 is a bad command line.
    static constexpr int kExitBadDataFolder = 3;  ///< the data folder is not a folder
    static constexpr int kExitNotSaved = 4;       ///< the last preferences could not be written
    /// Another running game holds the data folder; nothing was read or written there. (5 is the
    /// program's: a driven run stalled.)
    static constexpr int kExitFolderInUse = 6;

    /// Runs the game; returns the process exit code.
    int Run();

    static void Quit();

private:
    void OpenLogFile();
    /// Locks the data folder; unless another game holds it, tidies it and loads the preferences.
    void OpenDataFolder();
    void OpenWindow();
    void StepHeadless();
    /// One windowed frame; false when the screenshot of the last frame could not be written.
    bool StepWindowed(bool lastFrame);
    bool Finished(uint64_t framesRun) const;

    ApplicationOptions options_;
    std::filesystem::path dataPath_;
    VirtualClock clock_;
    SteadyClock steadyClock_;
    std::unique_ptr<FolderLock> folderLock_;
    std::unique_ptr<QuitSignals> quitSignals_;
    std::unique_ptr<WindowFrontEnd> window_;
    std::unique_ptr<JsonPreferenceStore>
        preferences_;  ///< none while another game holds the folder
    std::unique_ptr<Engine> engine_;
    std::vector<std::function<void()>> startupHooks_;
    uint32_t seed_ = 0;
    int logSink_ = 0;
};

}  // namespace engine
