// stackfort: runs the whole game from the opening scene.
#include <cstdio>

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
    engine::Application app(engine::ApplicationOptions::From(commandLine));
    scenes::InstallGame(app, commandLine);
    return app.Run();
}
