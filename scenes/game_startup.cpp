/*
 * Declares the game's command-line options, then turns the parsed values into publisher-kit
 * settings, scenes, resources and a start-up hook. InstallGame looks options up by the names
 * DeclareGameOptions gave them, so a renamed option has to change in both.
 */
#include "scenes/game_startup.h"

#include <filesystem>

#include "ads/ad_resources.h"
#include "ads/initialize.h"
#include "ads/m_connection.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/core/log.h"
#include "scenes/level_builder.h"
#include "scenes/material_library.h"
#include "scenes/scene_list.h"
#include "scenes/sound_library.h"
#include "scenes/sprite_library.h"
#include "shell/kestrane.h"

namespace scenes {

void DeclareGameOptions(engine::CommandLine& commandLine) {
    commandLine.Add("cohort", "NAME", "the publisher kit's cohort (and its only running test)");
    commandLine.Add("ab-tests", "LIST", "the kit's running tests, comma-separated (\"A, B\")");
    commandLine.AddFile("events", engine::FileUse::Write,
                        "append analytics events to FILE as JSON lines");
    commandLine.Add("dev-tools", "",
                    "developers' shortcuts in a match: Backspace wins it, Delete fells the hero "
                    "(its revive offer opens; after its one revive it dies)");
    commandLine.Add(
        "probe-urls", "URLS",
        "sites the connectivity cohort probes, comma-separated (HTTPS first, then HTTP)");
}

void InstallGame(engine::Application& app, const engine::CommandLine& commandLine) {
    auto& settings = game::Kestrane::settings;
    settings.cohort = commandLine.Value("cohort");
    // Without --ab-tests the running tests fall back to the cohort, then to an empty list:
    // --cohort Tutorial alone gives "Tutorial" for both, while --ab-tests "A, B" beside it wins
    // for the tests.
    settings.abTests = commandLine.Value("ab-tests").value_or(settings.cohort.value_or(""));
    if (auto events = commandLine.Value("events")) settings.eventsFile = *events;
    // Left alone without the option, so the probe list keeps the value it already has.
    if (commandLine.Has("probe-urls"))
        game::M_Connection::ProbeUrls = commandLine.Items("probe-urls");

    RegisterScenes(app.engine().Scenes(), {.devTools = commandLine.Has("dev-tools")});
    SoundLibrary::Register();
    SpriteLibrary::Register();
    MaterialLibrary::Register();
    const std::filesystem::path assets = LevelBuilder::AssetsDir();
    engine::Debug::Log("Game data from " + assets.string());
    LevelBuilder::RegisterAll(assets);
    game::RegisterAdResources();
    // Only queued here; the ads start when the application runs its hooks, by which time the ad
    // resources above are registered.
    app.AddStartupHook([] { game::Initialize::Initializes(); });
}

}  // namespace scenes
