// ArenaLookTest: a window over the `Game` scene loaded straight (no opening road), for the tests
// that draw a running match.
#pragma once

#include <gtest/gtest.h>

#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "tests/engine/app/window_test_fixture.h"
#include "tests/scenes/program_world.h"

namespace scenes {

class ArenaLookTest : public engine::testing::WindowTest {
protected:
    void TearDown() override { ProgramWorld::ResetRunSettings(); }

    /// Loads the scene in the plain cohort, waits for the hero with its castles and the rivals,
    /// and starts the match.
    void StartMatch() {
        game::Kestrane::settings = {};
        RegisterScenes(world.engine().Scenes());
        LevelBuilder::RegisterAll(LevelBuilder::AssetsDir());
        world.engine().Scenes().LoadScene("Game");
        ASSERT_TRUE(world.RunUntil(
            [] {
                const game::Hero* hero = game::Hero::Singleton();
                const game::Level* level = game::Level::Singleton();
                return hero != nullptr && level != nullptr && !hero->Castles.empty() &&
                       !level->Enemies.empty();
            },
            600));
        game::GameManager* manager = game::GameManager::Singleton();
        manager->StartMatch();
        manager->OnGameStart.Invoke();
    }
};

}  // namespace scenes
