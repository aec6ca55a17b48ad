/*
 * Feeds scripted key presses and direct Die calls to the ShorcutManager and watches the match end
 * or the hero fall. The arena fixture supplies the match, the hero and the world. A tapped key
 * takes effect only when the world is stepped, while Die acts at once, and neither does anything
 * outside a running match.
 */
#include "meta/hud/shorcut_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/actors/revive/revive_controlle.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class ShorcutManagerTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Input is handed the address of `script`, so TearDown sets null again before that member
        // is destroyed.
        Input::SetSource(&script);
        shortcuts = GameObject::Create("Shortcuts")->AddComponent<ShorcutManager>();
    }
    void TearDown() override { Input::SetSource(nullptr); }

    ScriptedInput script;
    ShorcutManager* shortcuts = nullptr;
};

TEST_F(ShorcutManagerTest, BackspaceWinsARunningMatchOnceAndNeverBeforeKickOff) {
    script.TapKey(KeyCode::Backspace);
    world.StepSeconds(2.f);
    EXPECT_FALSE(gameManager->EndBegun());  // not kicked off yet

    gameManager->StartMatch();
    script.TapKey(KeyCode::Backspace);
    world.StepFrames(3);
    EXPECT_TRUE(gameManager->EndBegun());
    script.TapKey(KeyCode::Backspace);  // a second press during the slow-motion sequence
    world.StepSeconds(6.f);
    EXPECT_EQ(gameManager->Result(), "Win");
    const std::vector<std::string> lines = world.log().Texts();
    // The result would still read "Win" after a second win, so the log lines are counted instead.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("result=Win") != std::string::npos;
                            }),
              1);
}

TEST_F(ShorcutManagerTest, DeleteFellsOnlyALivingHeroInARunningMatch) {
    shortcuts->Die();
    EXPECT_TRUE(hero->isAlive);  // not kicked off yet

    gameManager->StartMatch();
    script.TapKey(KeyCode::Delete);
    world.StepFrames(3);
    EXPECT_FALSE(hero->isAlive);

    gameManager->LooseGame();
    // Revived by hand, so that only the ended match can keep Die from felling him.
    hero->isAlive = true;
    shortcuts->Die();  // the match has ended
    EXPECT_TRUE(hero->isAlive);
}

TEST_F(ShorcutManagerTest, DeleteAfterTheOneReviveLosesTheMatchAsAZeroHealthDoes) {
    auto* revive = GameObject::Create("Revive")->AddComponent<ReviveControlle>();
    gameManager->StartMatch();
    world.StepFrame();
    // Marks the one revive as used, which leaves Die nothing to offer but the loss.
    revive->isRewived = true;
    shortcuts->Die();
    EXPECT_FALSE(hero->isAlive);
    EXPECT_EQ(gameManager->Result(), "Lose");
}

}  // namespace
}  // namespace game
