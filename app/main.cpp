// stackfort: runs the whole game from the opening scene.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "arena/match/arena_digest.h"
#include "autoplay/auto_player.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "scenes/game_startup.h"

namespace {

// Twenty minutes of play at 120 frames a second.
constexpr uint64_t kAutoplayFrameCap = 120ull * 60 * 20;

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
    // A driven headless match runs to its end; the cap only guards against a stuck run.
    if (autoplay && options.headless && !options.frames) options.demoFrames = kAutoplayFrameCap;
    // Headless, one match unless asked for more; in the window it plays on until --matches.
    const int matches = commandLine.Has("matches")
                            ? static_cast<int>(*commandLine.Number("matches"))
                            : (options.headless ? 1 : 0);
    engine::Application app(std::move(options));
    scenes::InstallGame(app, commandLine);
    if (autoplay) app.AddStartupHook([matches] { autoplay::AutoPlayer::Create(matches); });
    const int exitCode = app.Run();
    game::ArenaDigest::LogRunEnd();
    return exitCode;
}
