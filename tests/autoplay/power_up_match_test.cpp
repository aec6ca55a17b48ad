// Seeded headless matches of the real program take power-ups of many kinds, by the hero and by
// the enemies, and log each one.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/io/temp_folder.h"

namespace autoplay {
namespace {

constexpr const char* kTaken = "Power-up ";
constexpr const char* kBy = " taken by ";

class PowerUpMatchTest : public ::testing::Test {
protected:
    /// The pick-up lines ("<kind> taken by <fighter>") of each seed's run in `cohort`, the runs
    /// side by side.
    std::vector<std::vector<std::string>> PickUps(const std::string& cohort, int first,
                                                  int last) const {
        std::vector<std::unique_ptr<FILE, int (*)(FILE*)>> runs;
        for (int seed = first; seed <= last; ++seed) {
            const auto data = folder_ / (cohort + std::to_string(seed));
            const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY
                                        "' --headless --autoplay --cohort " +
                                        cohort + " --seed " + std::to_string(seed) +
                                        " --data-dir '" + data.string() + "' 2>/dev/null";
            runs.emplace_back(popen(command.c_str(), "r"), pclose);
        }
        std::vector<std::vector<std::string>> taken;
        for (auto& run : runs) {
            taken.emplace_back();
            std::array<char, 4096> buffer{};
            while (run && fgets(buffer.data(), buffer.size(), run.get()) != nullptr) {
                const std::string text = buffer.data();
                const auto at = text.find(kTaken);
                if (at != std::string::npos && text.find(kBy, at) != std::string::npos)
                    taken.back().push_back(text.substr(at + std::string(kTaken).size()));
            }
        }
        return taken;
    }

    // A folder of its own: other runs of this suite may play side by side.
    engine::test::TempFolder folder_;
};

TEST_F(PowerUpMatchTest, SeededMatchesLogPickUpsOfManyKindsTakenByHeroAndEnemies) {
    std::set<std::string> kinds;
    bool heroTook = false;
    bool enemyTook = false;
    // The driver takes most pick-ups where it can throw, so the enemies' share comes from the
    // default cohort as well.
    for (const std::string cohort : {"ShootingBricks", "Control1"}) {
        int seed = 1;
        for (const std::vector<std::string>& lines : PickUps(cohort, 1, 3)) {
            EXPECT_FALSE(lines.empty()) << cohort << " seed " << seed++;
            for (const std::string& line : lines) {
                kinds.insert(line.substr(0, line.find(kBy)));
                heroTook = heroTook || line.find(std::string(kBy) + "Hero") != std::string::npos;
                enemyTook = enemyTook || line.find(std::string(kBy) + "Enemy") != std::string::npos;
            }
        }
    }
    EXPECT_GE(kinds.size(), 5u);
    EXPECT_TRUE(heroTook);
    EXPECT_TRUE(enemyTook);
}

}  // namespace
}  // namespace autoplay
