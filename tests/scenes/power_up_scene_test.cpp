// The power-ups of the `Game` scene: the catalogue's ten templates and the level's spawner as the
// level files give them, and the card screen, whose cards are picked with the mouse.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "arena/match/game_manager.h"
#include "arena/match/game_timer.h"
#include "arena/pickups/collectable.h"
#include "arena/pickups/collectable_manager.h"
#include "arena/pickups/collectable_manager_new.h"
#include "arena/pickups/question_canvas_controller.h"
#include "arena/pickups/question_pick_up.h"
#include "common/ab.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "meta/hud/ui_manager.h"
#include "scenes/level_builder.h"
#include "shell/kestrane.h"
#include "tests/scenes/program_test.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using namespace engine;
using game::Collectabletype;

// Tests that need a cohort call UseCohort before OpenMatch, so that the match is built with it.
class PowerUpSceneTest : public ProgramTest<> {
protected:
    void UseCohort(game::AB cohort) {
        // The name table is indexed by the enum's value, so the two must keep the same order. Both
        // settings receive the same name.
        game::Kestrane::settings.cohort = std::string(game::kABNames[static_cast<int>(cohort)]);
        game::Kestrane::settings.abTests = game::Kestrane::settings.cohort.value_or("");
    }
    void OpenMatch() {
        // A failed assertion leaves only this helper, so kick-off is never waited for in a match
        // that was not reached.
        ASSERT_TRUE(ReachMatch());
        RunToKickOff();
    }
};

TEST_F(PowerUpSceneTest, TheTenTemplatesAndTheLevelsSpawnerAreInPlace) {
    OpenMatch();
    auto* spawner = FindObjectOfType<game::CollectableManagerNew>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->SpawningTransform.size(), 6u);  // the level file's "powerUps"
    EXPECT_EQ(spawner->AvailablityList.size(), 6u);
    EXPECT_EQ(spawner->containers.size(), 10u);
    auto* catalogue = game::CollectableManager::singleton.OrFindOfType();
    ASSERT_NE(catalogue, nullptr);
    std::set<std::string> looks;
    // NumberOfTypes is the end marker and not a kind of its own, so the loop visits every value
    // below it.
    for (int i = 0; i < static_cast<int>(Collectabletype::NumberOfTypes); ++i) {
        const auto type = static_cast<Collectabletype>(i);
        GameObject* object = catalogue->SpawnParticle(type, {0.f, 1.f, 30.f});
        ASSERT_NE(object, nullptr);
        auto* pickUp = object->GetComponent<game::Collectable>();
        ASSERT_NE(pickUp, nullptr);
        EXPECT_EQ(pickUp->Ctype, type);
        EXPECT_EQ(object->layer, LayerMask::NameToLayer("PowerUp"));
        // Compares two booleans, so it fails both when the question kind lacks the component and
        // when another kind has it.
        EXPECT_EQ(object->GetComponent<game::QuestionPickUp>() != nullptr,
                  type == Collectabletype::Question);
        // A fingerprint of the pick-up's appearance: for each renderer its primitive and the red
        // channel of its colour. Primitive 3 with red 0.5 adds "3/0.500000;". Green and blue are
        // left out, so kinds of the same shape must differ in red.
        std::string look;
        std::vector<MeshRenderer*> renderers;
        object->GetComponentsInChildren(renderers);
        for (MeshRenderer* renderer : renderers)
            look += std::to_string(static_cast<int>(renderer->primitive)) + "/" +
                    std::to_string(renderer->sharedMaterial()->color().r) + ";";
        looks.insert(look);
        Destroy(object);
    }
    // The set drops duplicates, so two kinds that look alike would leave fewer than ten entries.
    EXPECT_EQ(looks.size(), 10u);  // a player tells every kind apart
    EXPECT_FALSE(game::QuestionCanvasController::singleton->gameObject()->activeSelf());
}

TEST_F(PowerUpSceneTest, TheCardScreenStopsTheMatchUntilACardIsClicked) {
    UseCohort(game::AB::Update);
    OpenMatch();
    auto* panel = game::QuestionCanvasController::singleton.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // Read before the screen opens, because the time scale must return to this value and not
    // simply to 1.
    const float speed = game::GameManager::MatchSpeed();
    panel->RandomlyInitialize();
    ASSERT_TRUE(world.RunUntil([] { return Time::timeScale() == 0.f; }, 10));
    // Sampled only after time has stopped; taken earlier, the clock could still move on and the
    // comparison below would fail.
    const float clock = game::UIManager::singleton->GameTimer->timePassed;
    world.StepSeconds(1.f);  // the cards deal in while the match stands still
    EXPECT_FLOAT_EQ(game::UIManager::singleton->GameTimer->timePassed, clock);
    Press(panel->cardObjects[2]);
    EXPECT_FLOAT_EQ(Time::timeScale(), speed);
    // The chosen card moves to the horizontal centre of its anchor within this half second.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(
        static_cast<RectTransform*>(panel->cardObjects[2]->transform())->anchoredPosition().x, 0.f);
    ASSERT_TRUE(world.RunUntil([&] { return !panel->Panel->activeSelf(); }, 600));
    // The clock has moved past the frozen value, so the match really resumed and the panel did not
    // merely close.
    EXPECT_GT(game::UIManager::singleton->GameTimer->timePassed, clock);
}

}  // namespace
}  // namespace scenes
