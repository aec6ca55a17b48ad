// stackfort: runs the whole game from the opening scene.
#include <cstdio>
#include <string>
#include <utility>

#include "arena/match/arena_digest.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "scenes/game_startup.h"

int main(int argc, char** argv) {
    engine::CommandLine commandLine;
    engine::ApplicationOptions::Declare(commandLine);
    scenes::DeclareGameOptions(commandLine);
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
    engine::Application app(std::move(options));
    scenes::InstallGame(app, commandLine);
    const int exitCode = app.Run();
    game::ArenaDigest::LogRunEnd();
    return exitCode;
}
