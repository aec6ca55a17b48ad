// What the program sets up for the game: its command-line options, the publisher kit's settings,
// the scenes and the start-up hooks that run before the first scene loads.
#pragma once

namespace engine {
class Application;
class CommandLine;
}  // namespace engine

namespace scenes {

/// Declares --cohort, --ab-tests, --events and --probe-urls.
void DeclareGameOptions(engine::CommandLine& commandLine);
/// Applies the options, registers the scenes and resources, and adds the start-up hooks.
void InstallGame(engine::Application& app, const engine::CommandLine& commandLine);

}  // namespace scenes
