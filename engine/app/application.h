// Application: the program's run from start-up to quit, shared by every front end.
//
//   Application app(options);          // persistent folder, preferences, log file, seed
//   app.AddStartupHook(...);           // run once before the first scene loads
//   return app.Run();                  // loads build index 0 and steps frames until done
//
// Headless runs advance a virtual clock by 1/targetFrameRate per frame and never sleep. A run ends
// after `frames` frames, when `Application::Quit()` is called, or (headless without a frame limit)
// after `demoFrames`. Quitting runs OnApplicationQuit and flushes the preferences.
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
class PreferenceStore;

struct ApplicationOptions {
    bool headless = true;
    std::optional<uint64_t> frames;
    std::optional<uint32_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> logFile;
    uint64_t demoFrames = 3600;

    /// Declares the engine's options on `commandLine`.
    static void Declare(CommandLine& commandLine);
    static ApplicationOptions From(const CommandLine& commandLine);
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();

    Engine& engine() { return *engine_; }
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }

    void AddStartupHook(std::function<void()> hook) { startupHooks_.push_back(std::move(hook)); }
    /// Runs the game; returns the process exit code.
    int Run();

    static void Quit();

private:
    void StepHeadless();
    bool Finished(uint64_t framesRun) const;

    ApplicationOptions options_;
    std::filesystem::path dataPath_;
    VirtualClock clock_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::function<void()>> startupHooks_;
    int logSink_ = 0;
};

}  // namespace engine
