// Runs the real program in a window and checks what it drew: the opening road's title screen, a
// laid-out arena with its HUD, the matchmaking overlay mid-reveal and the time-up screen. Skips
// when no window can be opened (the program then exits 1).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/save_file_codec.h"
#include "tests/engine/app/png_image.h"
#include "tests/engine/io/local_http_server.h"

namespace scenes {
namespace {

using engine::Color32;
using engine::testing::PngImage;
using engine::testing::Share;

class ProgramScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps apart the same test run from other checkouts at the same time.
        folder_ = std::filesystem::temp_directory_path() /
                  ("stackfort-shot-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Draws `frames` frames from a fresh data folder (given `seed`'s files) and reads the last
    // one back; `environment` is put before the command ("NAME=value "), `arguments` after it.
    PngImage Shoot(int frames, const std::string& environment = "",
                   const std::string& arguments = "",
                   const std::function<void(const std::filesystem::path&)>& seed = {}) {
        const auto shot = folder_ / "shot.png";
        std::filesystem::remove_all(folder_ / "data");
        if (seed) {
            std::filesystem::create_directories(folder_ / "data");
            seed(folder_ / "data");
        }
        // The sanitizer's leak report would flag the system GL driver's own allocations.
        const std::string command =
            environment +
            "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY
            "' --screenshot '" +
            shot.string() + "' --frames " + std::to_string(frames) + " --data-dir '" +
            (folder_ / "data").string() + "' " + arguments + " > '" +
            (folder_ / "log.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == 1) return {};
        EXPECT_EQ(code, 0) << "see " << (folder_ / "log.txt");
        std::string error;
        PngImage image = PngImage::Read(shot, error);
        EXPECT_GT(image.width, 0) << error;
        return image;
    }
    // A copy of the game's assets folder that a test may change.
    std::filesystem::path CopyAssets() const {
        const auto assets = folder_ / "assets";
        std::filesystem::copy(STACKFORT_ASSETS, assets, std::filesystem::copy_options::recursive);
        return assets;
    }
    // What the last shot's run logged.
    std::string ShotLog() const {
        std::ifstream file(folder_ / "log.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

// A returning player's files: the record at saved level `level` with some coins, and the city
// built `step` steps up.
std::function<void(const std::filesystem::path&)> SavedLevel(int level, int step = 0) {
    return [level, step](const std::filesystem::path& data) {
        std::ofstream(data / "prefs.json")
            << R"({"UserContent": 1, "NewUI": 1, "Step": )" << step << "}";
        const std::string record = R"({"UserName":"Player","Progress":{"Money":900,"Level":)" +
                                   std::to_string(level) + "}}";
        ASSERT_TRUE(engine::Files::WriteAtomic(data / "PlayerProgress_{0}.dat",
                                               engine::SaveFileCodec::Encode(record)));
    };
}

bool Amber(Color32 c) {
    return c.r > 200 && c.g > 150 && c.g < 220 && c.b < 120;
}
bool Grass(Color32 c) {
    return c.g > c.r + 20 && c.g > c.b + 20;
}
bool Sky(Color32 c) {
    return c.b > 200 && c.g > 160 && c.r > 110 && c.r < 170;
}
bool Light(Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool Navy(Color32 c) {
    return c.b > c.r + 15 && c.b > c.g + 10 && c.r < 60;
}

TEST_F(ProgramScreenshotTest, TheOpeningShowsItsTitleScreen) {
    // Early, before the cover that leads to the first scene has darkened it.
    const PngImage image = Shoot(2);
    if (image.width == 0) GTEST_SKIP() << "no display";
    EXPECT_GT(Share(image, 0.05, 0.05, 0.95, 0.3, Amber), 0.95);  // backdrop above the title
    EXPECT_GT(Share(image, 0.05, 0.7, 0.95, 0.95, Amber), 0.95);
    // The title's letters are light on the backdrop.
    EXPECT_GT(Share(image, 0.0, 0.33, 1.0, 0.43,
                    [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 200; }),
              0.02);
    // The icon row under it: the heart's red on the right, the brick's mortar on the left.
    EXPECT_GT(Share(image, 0.65, 0.48, 0.82, 0.56,
                    [](Color32 c) { return c.r > 200 && c.g < 90 && c.b < 110; }),
              0.2);
    EXPECT_GT(Share(image, 0.18, 0.48, 0.35, 0.56,
                    [](Color32 c) { return c.r > 100 && c.r < 160 && c.g < 90; }),
              0.05);
}

TEST_F(ProgramScreenshotTest, ANewPlayersArenaShowsGroundAndSky) {
    // Shot once the overlay has gone; the enemies carry bricks off from kick-off.
    const PngImage image = Shoot(420);
    if (image.width == 0) GTEST_SKIP() << "no display";
    // Between the clock and the menu button: the sky over the zone's hills while the overview
    // camera shows the arena, the meadow once the gameplay camera looks down on the hero (the
    // window runs in real time, so the shot may come on either side of the kick-off); a prop of
    // the zone's scenery may stand there too.
    EXPECT_GT(Share(image, 0.65, 0.0, 0.78, 0.08, Sky) + Share(image, 0.65, 0.0, 0.78, 0.08, Grass),
              0.6);
    // The cover has lifted and the ground wears the first zone's meadow (unpainted it is grey).
    EXPECT_GT(Share(image, 0.1, 0.45, 0.9, 0.9, Grass), 0.6);
}

TEST_F(ProgramScreenshotTest, TheMatchmakingOverlayListsTheOpponentsOneByOne) {
    // The first level with five enemies: the reveal then lasts a game second.
    const auto assets = CopyAssets();
    const auto levelFile = assets / "levels" / "NLVL1.json";
    engine::Json level = engine::Json::parse(std::ifstream(levelFile));
    for (const float x : {-6.f, 0.f, 6.f})
        level["enemies"].push_back({{"spot", {x, 0, -2}}, {"castle", {x, 0, -16}}});
    std::ofstream(levelFile) << level.dump();
    // The reveal is timed in game seconds, the window runs in real time: search for a frame
    // count that lands after the first opponent is listed and before the kick-off, as each
    // run's log tells. The second opponent's line is the mark: by then the first one's card
    // has been drawn, while the frame that lists it may not show it yet.
    int early = 40, late = 700, frames = 160;
    bool hit = false;
    for (int attempt = 0; attempt < 8 && !hit; ++attempt, frames = (early + late) / 2) {
        const PngImage image = Shoot(frames, "STACKFORT_ASSETS_DIR='" + assets.string() + "' ");
        if (image.width == 0) GTEST_SKIP() << "no display";
        const std::string log = ShotLog();
        if (log.find("Matchmaking => opponent 2") == std::string::npos) {
            early = frames;
            continue;
        }
        if (log.find("Kick-off") != std::string::npos) {
            late = frames;
            continue;
        }
        hit = true;
        EXPECT_GT(Share(image, 0.0, 0.0, 1.0, 0.3, Navy), 0.9);  // the overlay hides the arena
        // The player's own card in the hero's green, then the first opponent's name in light
        // letters.
        EXPECT_GT(Share(image, 0.1, 0.35, 0.9, 0.4,
                        [](Color32 c) { return c.g > 200 && c.r < 180 && c.b < 180; }),
                  0.01);
        EXPECT_GT(Share(image, 0.1, 0.4, 0.9, 0.44, Light), 0.01);
    }
    EXPECT_TRUE(hit) << "no shot caught the reveal; see " << (folder_ / "log.txt");
}

TEST_F(ProgramScreenshotTest, TheCameraFollowsTheHeroWithItsHealthBarOverItsHead) {
    // After the kick-off the gameplay camera frames the hero at the screen's middle; left alone
    // in the plain cohort nobody throws at it, so its bar stays full.
    const PngImage image = Shoot(420);
    if (image.width == 0) GTEST_SKIP() << "no display";
    // The bar's unlit green fill, above the middle of the screen where the hero stands.
    const auto barFill = [](Color32 c) {
        return c.r > 40 && c.r < 90 && c.g > 195 && c.g < 240 && c.b > 40 && c.b < 90;
    };
    EXPECT_GT(Share(image, 0.3, 0.3, 0.7, 0.55, barFill), 0.002);
    // The arena's meadow fills the view around the hero.
    EXPECT_GT(Share(image, 0.1, 0.55, 0.9, 0.9, Grass), 0.4);
}

TEST_F(ProgramScreenshotTest, AMatchLeftAloneEndsOnTheTimeUpScreen) {
    // A two-second match.
    const auto assets = CopyAssets();
    std::ofstream(assets / "match.json") << R"({"matchSeconds": 2})";
    const PngImage image = Shoot(1200, "STACKFORT_ASSETS_DIR='" + assets.string() + "' ");
    if (image.width == 0) GTEST_SKIP() << "no display";
    EXPECT_NE(ShotLog().find("Time has run out!"), std::string::npos);
    EXPECT_GT(Share(image, 0.0, 0.0, 1.0, 0.15, Navy), 0.9);     // the screen's backdrop
    EXPECT_GT(Share(image, 0.2, 0.18, 0.8, 0.26, Light), 0.05);  // its title
    EXPECT_GT(Share(image, 0.3, 0.78, 0.7, 0.82, Amber), 0.6);   // the menu button
}

TEST_F(ProgramScreenshotTest, OfflineInTheConnectivityCohortTheMatchStopsBehindTheOverlay) {
    // Offline as this machine is, but with a probe site of our own that refuses at once.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(engine::test::LocalHttpServer::UnusedPort()) + "/";
    const PngImage image =
        Shoot(600, "", "--cohort Connectivity --probe-urls " + refused + "," + refused);
    if (image.width == 0) GTEST_SKIP() << "no display";
    const std::string log = ShotLog();
    EXPECT_TRUE(log.find("Connection => CannotReachWebsite") != std::string::npos ||
                log.find("Connection => NetorkCardDisabled") != std::string::npos)
        << "see " << (folder_ / "log.txt");
    // The dim backdrop over the arena, the panel's navy and the amber surrender button.
    EXPECT_GT(Share(image, 0.0, 0.0, 1.0, 0.1,
                    [](Color32 c) { return c.r < 60 && c.g < 60 && c.b < 80; }),
              0.9);
    EXPECT_GT(Share(image, 0.3, 0.35, 0.7, 0.4, Navy), 0.5);
    EXPECT_GT(Share(image, 0.38, 0.56, 0.62, 0.6, Amber), 0.5);
}

TEST_F(ProgramScreenshotTest, AReturningPlayerStartsOnTheMenusCity) {
    const PngImage image = Shoot(300, "", "", SavedLevel(4));
    if (image.width == 0) GTEST_SKIP() << "no display";
    EXPECT_NE(ShotLog().find("Loading Scene => MetaScene"), std::string::npos);
    EXPECT_GT(Share(image, 0.1, 0.12, 0.9, 0.25, Sky), 0.9);     // above the city
    EXPECT_GT(Share(image, 0.02, 0.4, 0.3, 0.75, Grass), 0.8);   // the city's meadow
    EXPECT_GT(Share(image, 0.3, 0.78, 0.7, 0.82, Amber), 0.6);   // the play button
    EXPECT_GT(Share(image, 0.0, 0.95, 0.015, 0.99, Navy), 0.6);  // the tab bar's edge
    // The four tabs are light cards on the bar.
    EXPECT_GT(Share(image, 0.0, 0.92, 1.0, 0.97, Light), 0.4);
}

TEST_F(ProgramScreenshotTest, ABuiltUpCityShowsHousesWithRoofsAndShadows) {
    const PngImage image = Shoot(300, "", "", SavedLevel(4, 12));
    if (image.width == 0) GTEST_SKIP() << "no display";
    // The red roofs of the houses bought, and the meadow darkened beside them by their shadows.
    const auto roof = [](Color32 c) { return c.r > 150 && c.g < 90 && c.b < 80; };
    EXPECT_GT(Share(image, 0.0, 0.25, 1.0, 0.75, roof), 0.005);
    const auto shaded = [](Color32 c) { return Grass(c) && c.g < 140; };
    EXPECT_GT(Share(image, 0.0, 0.25, 1.0, 0.75, shaded), 0.005);
}

TEST_F(ProgramScreenshotTest, TheArenaFloorIsTiledAndTheStickWaitsAtTheBottom) {
    const PngImage image = Shoot(420);
    if (image.width == 0) GTEST_SKIP() << "no display";
    // Tiles: the meadow in a lighter and a darker shade, both wide; never one flat colour.
    int light = 0, dark = 0, grass = 0;
    for (int y = image.height * 45 / 100; y < image.height * 7 / 10; ++y)
        for (int x = image.width / 10; x < image.width * 9 / 10; ++x) {
            const Color32 c = image.At(x, y);
            if (!Grass(c)) continue;
            ++grass;
            light += c.g >= 200 ? 1 : 0;
            dark += c.g >= 170 && c.g < 200 ? 1 : 0;
        }
    ASSERT_GT(grass, 0);
    EXPECT_GT(light, grass / 10);
    EXPECT_GT(dark, grass / 10);
    // The stick's white ring and knob wait at the bottom.
    EXPECT_GT(Share(image, 0.38, 0.7, 0.62, 0.86, Light), 0.05);
}

TEST_F(ProgramScreenshotTest, AtSavedLevelFiveTheMenuStartsOnTheMap) {
    const PngImage image = Shoot(300, "", "", SavedLevel(5));
    if (image.width == 0) GTEST_SKIP() << "no display";
    const auto sea = [](Color32 c) { return c.b > 180 && c.r < 90 && c.g > 100; };
    EXPECT_GT(Share(image, 0.0, 0.1, 0.1, 0.85, sea), 0.8);      // the map's sea at the side
    EXPECT_LT(Share(image, 0.02, 0.4, 0.3, 0.75, Grass), 0.3);   // not the city
    EXPECT_GT(Share(image, 0.0, 0.95, 0.015, 0.99, Navy), 0.6);  // the tab bar stays
    // The list opens at its top: island 5, the one to play, in gold beside the won island 4.
    EXPECT_GT(Share(image, 0.42, 0.3, 0.5, 0.35, Amber), 0.5);
    EXPECT_GT(Share(image, 0.14, 0.36, 0.3, 0.4, Grass), 0.5);
}

}  // namespace
}  // namespace scenes
