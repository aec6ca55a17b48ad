// Draws the level map in a real window over the menu, for a player at the start of the list and
// one far down it: the view opens on the player's place with the island numbers readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "meta/level_map/level_map.h"
#include "meta/level_map/level_map_island.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "shell/user_data_manager.h"
#include "tests/engine/app/window_test_fixture.h"
#include "tests/scenes/program_world.h"

namespace scenes {
namespace {

using namespace engine;
using engine::testing::PngImage;
using engine::testing::Share;

class MapLookTest : public engine::testing::WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override { ProgramWorld::ResetRunSettings(); }

    /// The menu of a player at saved level `GetParam()` with the map tab open and settled.
    game::LevelMap* OpenMap() {
        ProgramWorld::Register(world.engine());
        PlayerPrefs::SetInt("UserContent", 1);
        PlayerPrefs::SetInt("NewUI", 1);
        // Below level 3 the opening goes to a match: the record says 3, the level comes after.
        const std::string json = R"({"UserName":"Player","Progress":{"Money":900,"Level":3}})";
        if (!Files::WriteAtomic(world.dataDir() / "PlayerProgress_{0}.dat",
                                SaveFileCodec::Encode(json)))
            return nullptr;
        world.engine().Scenes().LoadScene(0);
        world.StepFrame();
        if (!world.RunUntil([] { return game::MainMenuUIManager::Instance.Get() != nullptr; }, 600))
            return nullptr;
        game::UserDataManager::Singleton()->UserData.Progress.Level = GetParam();
        world.StepSeconds(1.f);
        game::MainMenuUIManager::Instance->MapTab();
        world.StepSeconds(3.f);
        return game::LevelMap::I();
    }
    /// The rect's place in the shot, as fractions of the screen (x0, y0, x1, y1 from the top).
    static std::vector<double> InShot(const RectTransform& rect, const RectTransform& screen) {
        Vector3 frame[4];
        screen.GetWorldCorners(frame);
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        const auto x = [&](float at) { return (at - frame[0].x) / (frame[2].x - frame[0].x); };
        const auto y = [&](float at) { return (frame[1].y - at) / (frame[1].y - frame[0].y); };
        return {x(corners[0].x), y(corners[1].y), x(corners[2].x), y(corners[0].y)};
    }
};

TEST_P(MapLookTest, TheCurrentIslandIsInViewWithItsNumberReadable) {
    if (!OpenWindow()) GTEST_SKIP() << "no display";
    game::LevelMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const PngImage image = Shoot();
    Keep(("map_level_" + std::to_string(GetParam()) + ".png").c_str());
    std::vector<game::LevelMapIsland*> islands;
    map->GetComponentsInChildren(islands);
    const auto current = std::find_if(islands.begin(), islands.end(), [](auto* island) {
        return island->LevelNumber == GetParam();
    });
    ASSERT_NE(current, islands.end());
    const RectTransform& screen = *map->GetComponentInParent<Canvas>()->rectTransform();
    const std::vector<double> body = InShot(*RectTransformOf((*current)->Body.Get()), screen);
    const std::vector<double> view = InShot(*map->ScrollRect->viewRect(), screen);
    EXPECT_GE(body[1], view[1]);
    EXPECT_LE(body[3], view[3]);
    // The highlighted body in gold, its number dark on it.
    EXPECT_GT(Share(image, body[0], body[1], body[2], body[3],
                    [](Color32 c) { return c.r > 180 && c.g > 120 && c.b < 110; }),
              0.2);
    const std::vector<double> number =
        InShot(*RectTransformOf((*current)->LevelNumberText.Get()), screen);
    EXPECT_GT(Share(image, number[0], number[1], number[2], number[3],
                    [](Color32 c) { return c.r < 90 && c.g < 90 && c.b < 110; }),
              0.05);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapLookTest, ::testing::Values(1, 400));

}  // namespace
}  // namespace scenes
