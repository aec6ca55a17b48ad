// Runs the real program in a window and checks what it drew: the opening road's title screen and
// a laid-out arena. Skips when no window can be opened (the program then exits 1).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/engine/app/png_image.h"

namespace scenes {
namespace {

using engine::Color32;
using engine::testing::PngImage;

class ProgramScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("stackfort-shot-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Draws `frames` frames from a fresh data folder and reads the last one back.
    PngImage Shoot(int frames) {
        const auto shot = folder_ / "shot.png";
        // The sanitizer's leak report would flag the system GL driver's own allocations.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY "' --screenshot '" + shot.string() +
            "' --frames " + std::to_string(frames) + " --data-dir '" + (folder_ / "data").string() +
            "' > '" + (folder_ / "log.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == 1) return {};
        EXPECT_EQ(code, 0) << "see " << (folder_ / "log.txt");
        std::string error;
        PngImage image = PngImage::Read(shot, error);
        EXPECT_GT(image.width, 0) << error;
        return image;
    }
    // Share of the pixels in the rectangle [x0, x1) x [y0, y1) (fractions of the image) that pass.
    template <typename Test>
    static double Share(const PngImage& image, double x0, double y0, double x1, double y1,
                        Test test) {
        int hits = 0, total = 0;
        for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height);
             ++y)
            for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width);
                 ++x, ++total)
                hits += test(image.At(x, y)) ? 1 : 0;
        return total == 0 ? 0.0 : static_cast<double>(hits) / total;
    }

    std::filesystem::path folder_;
};

bool Amber(Color32 c) {
    return c.r > 200 && c.g > 150 && c.g < 220 && c.b < 120;
}
bool Grass(Color32 c) {
    return c.g > c.r + 20 && c.g > c.b + 20;
}
bool Sky(Color32 c) {
    return c.b > 200 && c.g > 160 && c.r > 110 && c.r < 170;
}
bool Brick(Color32 c) {
    return c.r > 180 && c.g > 90 && c.g < 170 && c.b < 110;
}

TEST_F(ProgramScreenshotTest, TheOpeningShowsItsTitleScreen) {
    const PngImage image = Shoot(4);
    if (image.width == 0) GTEST_SKIP() << "no display";
    EXPECT_GT(Share(image, 0.05, 0.05, 0.95, 0.3, Amber), 0.95);  // backdrop above the title
    EXPECT_GT(Share(image, 0.05, 0.7, 0.95, 0.95, Amber), 0.95);
    // The title's letters are light on the backdrop.
    EXPECT_GT(Share(image, 0.0, 0.33, 1.0, 0.43,
                    [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 200; }),
              0.02);
}

TEST_F(ProgramScreenshotTest, ANewPlayersArenaShowsGroundBricksAndSky) {
    const PngImage image = Shoot(420);
    if (image.width == 0) GTEST_SKIP() << "no display";
    // Sky between the HUD's top panels and the arena.
    EXPECT_GT(Share(image, 0.38, 0.09, 0.78, 0.15, Sky), 0.9);
    EXPECT_GT(Share(image, 0.1, 0.45, 0.9, 0.9, Grass), 0.6);  // the cover has lifted
    EXPECT_GT(Share(image, 0.1, 0.3, 0.9, 0.9, Brick), 0.01);  // pooled bricks in their piles
}

}  // namespace
}  // namespace scenes
