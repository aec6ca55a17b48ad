/*
 * Starts the engine, runs the frame loop and shuts everything down in a fixed order. The
 * constructor opens the log, locks the data folder, seeds the generator, tries for a window and
 * then builds the engine on the clock that suits the outcome. A busy folder does not stop
 * construction: the preferences and the window are skipped, and Run later refuses to play. After
 * that a null window_ means headless, which decides how Run steps a frame and when Finished ends
 * the loop.
 */
#include "engine/app/application.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <system_error>

#include "engine/app/command_line.h"
#include "engine/app/quit_signals.h"
#include "engine/app/window_front_end.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/curl_http_client.h"
#include "engine/io/files.h"
#include "engine/io/folder_lock.h"
#include "engine/io/json_preference_store.h"
#include "engine/io/network.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/player_prefs.h"

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "W ";
        case LogLevel::Error:
            return "E ";
        default:
            return "I ";
    }
}

// A seed that differs from run to run: from the OS, or from the clock where it has no entropy.
uint32_t FreshSeed() {
    try {
        std::random_device device;
        return device();
    } catch (const std::exception&) {
        // no device: fall through to the clock
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high half into the low one so that both count after the cast: 0x500000003 gives 5
    // ^ 3 = 6.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

void ApplicationOptions::Declare(CommandLine& commandLine) {
    commandLine.Add("headless", "", "run without a window");
    commandLine.Add("data-dir", "DIR", "folder for the save file and preferences");
    // The upper bound is that of the 32-bit seed, so Parse refuses 4294967296 instead of letting
    // the cast in From wrap it to 0.
    commandLine.AddNumber("seed", "seed of the random generator (a run logs the seed it used)", 0,
                          std::numeric_limits<uint32_t>::max());
    commandLine.AddNumber("frames", "stop after N frames", 1);
    commandLine.AddFile("log", FileUse::Write, "also write the log to FILE");
    commandLine.AddFile("screenshot", FileUse::Write,
                        "write the last frame as a PNG (needs --frames, a display)");
    commandLine.AddFile("font", FileUse::Read, "TrueType font for UI text in the window");
    commandLine.AddFile(
        "ca-file", FileUse::Read,
        "PEM file of the certificate authorities HTTPS trusts (default: the system's)");
    commandLine.Add("help", "", "show this help");
}

ApplicationOptions ApplicationOptions::From(const CommandLine& commandLine) {
    ApplicationOptions options;
    // Without the flag this replaces the struct's default of true, so a run set up from a command
    // line asks for a window.
    options.headless = commandLine.Has("headless");
    options.frames = commandLine.Number("frames");
    options.screenshot = commandLine.Value("screenshot");
    options.font = commandLine.Value("font");
    if (auto seed = commandLine.Number("seed"))
        options.seed = static_cast<uint32_t>(*seed);  // ranged
    options.dataDir = commandLine.Value("data-dir");
    options.logFile = commandLine.Value("log");
    options.caFile = commandLine.Value("ca-file");
    return options;
}

std::string ApplicationOptions::Conflict() const {
    if (screenshot && headless) return "--screenshot draws frames, so it cannot run --headless";
    if (screenshot && !frames) return "--screenshot needs --frames N to know which frame to write";
    // CommandLine looks only at the kind of file, so one that exists but may not be read is caught
    // here by opening it.
    if (caFile && !std::ifstream(*caFile).good()) return "--ca-file " + *caFile + " cannot be read";
    return {};
}

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), dataPath_(PersistentFolder::Resolve(options_.dataDir)) {
    // The log comes first so that messages from the steps below reach the file.
    OpenLogFile();
    OpenDataFolder();
    seed_ = options_.seed.value_or(FreshSeed());
    Random::InitState(seed_);
    if (!folderInUse())  // a refused start says one thing only
        Debug::Log(
            fmt::format("Random seed {} (run with --seed {} to replay this run)", seed_, seed_));
    // Before the window: SDL then leaves these signals to us.
    quitSignals_ = std::make_unique<QuitSignals>();
    // First: the front end decides which clock runs.
    if (!options_.headless && !folderInUse()) OpenWindow();
    // Tests window_, not the option: a run whose window failed to open gets the virtual clock too.
    // Both clocks are members declared before engine_, so they outlive it.
    engine_ = std::make_unique<Engine>(window_ ? static_cast<RealClock&>(steadyClock_)
                                               : static_cast<RealClock&>(clock_));
    // Checked once a frame, so many changes within a frame lead to a single Save from here.
    engine_->AddHook(FramePhase::EndOfFrame, [] {
        if (PlayerPrefs::IsDirty()) PlayerPrefs::Save();
    });
    engine_->AddHook(FramePhase::Quit, [this] {
        if (preferences_) preferences_->FlushNow();
    });
    if (options_.caFile)
        engine_->Service<Network>().SetHttpClient(
            std::make_unique<CurlHttpClient>(*options_.caFile));
    if (window_) window_->Attach(*engine_);
}

// Needs folderLock_, so the constructor must call OpenDataFolder before it first asks. Lock
// results other than Busy let the run go on.
bool Application::folderInUse() const {
    return folderLock_->status() == FolderLock::Status::Busy;
}

void Application::OpenDataFolder() {
    PersistentFolder::SetPath(dataPath_);
    folderLock_ = std::make_unique<FolderLock>(dataPath_);
    // A folder another game holds is left as it is: its temporaries may be that game's writes in
    // progress, and even loading the preferences can set a damaged file aside.
    if (folderInUse()) return;
    Files::RemoveStaleTemporaries(dataPath_);
    preferences_ = std::make_unique<JsonPreferenceStore>(dataPath_ / "prefs.json", &steadyClock_);
    PlayerPrefs::SetStore(preferences_.get());
}

void Application::OpenLogFile() {
    if (options_.logFile) {
        // The sink's lambda shares ownership of the file, which keeps it open after this function
        // returns and closes it when the last copy of the lambda goes.
        std::shared_ptr<std::FILE> file(std::fopen(options_.logFile->c_str(), "a"),
                                        [](std::FILE* f) {
                                            // A shared_ptr runs its deleter even for a null
                                            // pointer, and fclose must not be given one when fopen
                                            // failed.
                                            if (f) std::fclose(f);
                                        });
        if (file) {
            logSink_ = Debug::AddSink([file](LogLevel level, std::string_view text) {
                // A string_view need not end in a zero byte, so the length is passed as the
                // precision.
                std::fprintf(file.get(), "%s%.*s\n", LevelName(level),
                             static_cast<int>(text.size()), text.data());
                std::fflush(file.get());
            });
        } else {
            Debug::LogError(fmt::format("Cannot open the log file {}", *options_.logFile));
        }
    }
}

// The window goes before the engine it was attached to. The store is detached while preferences_
// still exists, since members are destroyed only after this body, and the log sink goes last so
// that messages from the teardown are still written.
Application::~Application() {
    window_.reset();
    engine_.reset();
    quitSignals_.reset();
    PlayerPrefs::SetStore(nullptr);
    if (logSink_ != 0) Debug::RemoveSink(logSink_);
}

void Application::Quit() {
    Engine::Instance().RequestQuit();
}

void Application::OpenWindow() {
    WindowSettings settings;
    if (options_.font) settings.font = *options_.font;
    std::string error;
    window_ = WindowFrontEnd::Open(settings, error);
    // Not an error by itself: window_ stays null and the run continues headless. Only a run that
    // wants a screenshot is turned down for it, in Run.
    if (!window_) Debug::Log(fmt::format("Running headless: no window ({})", error));
}

// A quit request or signal wins over any count. A frame limit then applies with or without a
// window: with 3 frames this is false for 0 to 2 and true at 3. Without a limit only a headless
// run ends by count, at demoFrames.
bool Application::Finished(uint64_t framesRun) const {
    if (engine_->quitRequested() || QuitSignals::Received()) return true;
    if (options_.frames) return framesRun >= *options_.frames;
    return !window_ && framesRun >= options_.demoFrames;
}

void Application::StepHeadless() {
    // The clock moves before the step so that the frame sees the new time; at a rate of 50 each
    // frame advances it by 0.02 seconds.
    clock_.Advance(1.0 / Time::EffectiveFrameRate());
    engine_->Step();
}

bool Application::StepWindowed(bool lastFrame) {
    window_->PumpEvents();
    engine_->Step();
    bool written = true;
    if (lastFrame && options_.screenshot) {
        std::string error;
        // Taken before Present, because a buffer swap need not keep the drawn image. A failure is
        // reported but the frame is still presented.
        written = window_->SaveScreenshot(*options_.screenshot, error);
        if (!written) Debug::LogError(fmt::format("No screenshot: {}", error));
    }
    window_->Present();
    return written;
}

int Application::Run() {
    // Playing on without a folder to save in would lose the whole session.
    if (std::error_code error; !std::filesystem::is_directory(dataPath_, error)) {
        Debug::LogError(fmt::format("The data folder {} is not a folder; nothing was played",
                                    dataPath_.string()));
        return kExitBadDataFolder;
    }
    if (folderInUse()) {
        Debug::LogError(
            fmt::format("The data folder {} is in use by another running game; "
                        "nothing was played",
                        dataPath_.string()));
        return kExitFolderInUse;
    }
    if (options_.screenshot && !window_) {
        Debug::LogError(fmt::format("Cannot write the screenshot {}: no window could be opened",
                                    *options_.screenshot));
        return 1;
    }
    for (auto& hook : startupHooks_) Guarded("start-up hook", hook);
    engine_->Scenes().LoadScene(0);
    uint64_t framesRun = 0;
    int exitCode = 0;
    while (!Finished(framesRun)) {
        // Counted before the step so that Finished(framesRun) can tell StepWindowed whether this
        // is the last frame: with a limit of 2, the second pass asks Finished(2) and gets true.
        ++framesRun;
        if (!window_)
            StepHeadless();
        else if (!StepWindowed(Finished(framesRun)))
            exitCode = 1;
    }
    engine_->Quit();
    // The Quit hook has already tried to flush, so preferences that are still dirty here were not
    // written. This exit code takes the place of a 1 left by a failed screenshot.
    if (preferences_ && preferences_->IsDirty()) {
        Debug::LogError(
            fmt::format("The preferences could not be written to {}; the last copy "
                        "written is kept",
                        preferences_->File().string()));
        return kExitNotSaved;
    }
    return exitCode;
}

}  // namespace engine
