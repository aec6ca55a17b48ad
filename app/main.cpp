// stackfort: runs the whole game from the opening scene.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "arena/match/arena_digest.h"
#include "autoplay/auto_player.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "scenes/game_startup.h"

namespace {

/// A driven run gave up: no match ended for the driver's stall time.
constexpr int kExitStalled = 5;

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine commandLine;
    engine::ApplicationOptions::Declare(commandLine);
    scenes::DeclareGameOptions(commandLine);
    commandLine.Add("autoplay", "",
                    "let the match driver steer the hero and move on between matches (a headless "
                    "run ends with its first match unless --matches says more)");
    commandLine.AddNumber("matches", "with --autoplay, end the run after N matches", 1, 100000);
    if (!commandLine.Parse(argc, argv)) {
        std::fprintf(stderr, "stackfort: %s (see --help)\n", commandLine.error().c_str());
        return 2;
    }
    if (commandLine.Has("help")) {
        std::fputs(commandLine.Usage("stackfort").c_str(), stdout);
        return 0;
    }
    engine::ApplicationOptions options = engine::ApplicationOptions::From(commandLine);
    if (const std::string conflict = options.Conflict(); !conflict.empty()) {
        std::fprintf(stderr, "stackfort: %s\n", conflict.c_str());
        return 2;
    }
    const bool autoplay = commandLine.Has("autoplay");
    const bool framesGiven = options.frames.has_value();
    engine::Application app(std::move(options));
    if (app.folderInUse()) return app.Run();  // one line, nothing set up
    // Headless is what the run got, asked for or not: without a display no window opens.
    const bool headless = !app.windowed();
    // A driven headless run plays its matches to their end, however many; the driver's watchdog
    // ends a stuck one.
    const bool watched = autoplay && headless && !framesGiven;
    if (watched) app.SetDemoFrames(std::numeric_limits<uint64_t>::max());
    // Headless, one match unless asked for more; in the window it plays on until --matches.
    const int matches = commandLine.Has("matches")
                            ? static_cast<int>(*commandLine.Number("matches"))
                            : (headless ? 1 : 0);
    bool stalled = false;
    scenes::InstallGame(app, commandLine);
    if (autoplay)
        app.AddStartupHook([matches, watched, &stalled] {
            autoplay::AutoPlayer* player = autoplay::AutoPlayer::Create(matches);
            if (watched)
                player->WatchForStalls(autoplay::AutoPlayer::kStallSeconds,
                                       [&stalled] { stalled = true; });
        });
    const int exitCode = app.Run();
    game::ArenaDigest::LogRunEnd();
    return exitCode == 0 && stalled ? kExitStalled : exitCode;
}
