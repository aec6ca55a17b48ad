/*
 * Writes small reward tables as JSON, reads each back and checks the coins, the sprite names and
 * whether an error naming the file was logged. The cases share one `rewards.json` in a temporary
 * folder, which the environment variable must point at before the first read. Each case starts
 * from its own page and log capture, so nothing carries over.
 */
#include "scenes/level_end_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "meta/rewards/unlock_system.h"
#include "tests/engine/io/temp_folder.h"

namespace scenes {
namespace {

// A reward table of the wrong types is logged by its file and leaves the defaults; no float or
// bool is read as coins.
TEST(LevelEndSettingsTest, WrongTypesInTheRewardTableAreLoggedByFileAndIgnored) {
    engine::test::TempFolder assets;
    ::setenv("STACKFORT_ASSETS_DIR", assets.Path().c_str(), 1);
    // Expected whenever `gemSprites` is absent or holds the wrong type, just as {100} is for
    // `rewardMoneys`.
    const std::vector<std::string> coins = {"Coin", "Coin", "Coin"};
    const struct {
        std::string table;
        std::vector<int> rewardMoneys;
        std::vector<std::string> gemSprites;
        bool logged;
    } cases[] = {
        {R"({"rewardMoneys": [100, 250], "gemSprites": ["A", "B", "C"]})",
         {100, 250},
         {"A", "B", "C"},
         false},
        {R"({"rewardMoneys": [1.5]})", {100}, coins, true},
        {R"({"rewardMoneys": [true]})", {100}, coins, true},
        {R"({"rewardMoneys": 7})", {100}, coins, true},
        {R"({"gemSprites": [1, 2, 3]})", {100}, coins, true},
    };
    const std::string file = (assets / "rewards.json").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(engine::Files::WriteAtomic(file, c.table));
        // Opened before the read, so an error counts whether it comes from reading or from
        // applying.
        engine::LogCapture log;
        const AssetTable table = ReadAssetTable("rewards.json");
        game::UnlockSystem page;
        ApplyRewardTable(page, table);
        EXPECT_EQ(page.RewardMoneys, c.rewardMoneys);
        EXPECT_EQ(GemSprites(table), c.gemSprites);
        EXPECT_EQ(log.ContainsError(file), c.logged);
    }
    ::unsetenv("STACKFORT_ASSETS_DIR");
}

}  // namespace
}  // namespace scenes
