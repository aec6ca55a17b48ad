// Runs the real program headless and compares the arena digest line it logs when it ends.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/engine/io/temp_folder.h"

namespace scenes {
namespace {

class RunDigestTest : public ::testing::Test {
protected:
    /// The last digest line of a fresh headless run with `seed`, its digest cut out.
    std::string RunEnd(int seed, std::string* digest = nullptr,
                       const std::string& options = "--frames 600") {
        const auto data = folder_ / ("data" + std::to_string(runs_++));
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 '" STACKFORT_BINARY "' --headless " + options +
            " --seed " + std::to_string(seed) + " --data-dir '" + data.string() + "' 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string line;
        std::array<char, 4096> buffer{};
        while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
            const std::string text = buffer.data();
            if (text.find("Arena digest => ") != std::string::npos) line = text;
        }
        const auto at = line.find("digest=");
        if (digest != nullptr && at != std::string::npos) *digest = line.substr(at);
        return line;
    }

    // A folder of its own: other runs of this suite may play the same seeds side by side.
    engine::test::TempFolder folder_;
    int runs_ = 0;
};

TEST_F(RunDigestTest, TheSameSeedEndsOnTheSameLineAndSeedsAreToldApart) {
    const std::string first = RunEnd(7);
    ASSERT_NE(first.find("result=Running time="), std::string::npos) << first;
    EXPECT_EQ(RunEnd(7), first);
    // Seeds reorder the start spots; among three seeds at least two orders differ.
    std::set<std::string> digests;
    for (const int seed : {1, 2, 3}) {
        std::string digest;
        RunEnd(seed, &digest);
        digests.insert(digest);
    }
    EXPECT_GT(digests.size(), 1u);
}

TEST_F(RunDigestTest, ASeededDrivenMatchEndsAlikeInEveryBuildTypeAndCompiler) {
    // Every build (debug or release, GCC or clang) must replay this match to the same end: an
    // order of draws left to the compiler shows here. A change of the game's play renews it.
    std::string digest;
    const std::string end = RunEnd(4, &digest, "--autoplay --cohort ShootingBricks");
    EXPECT_NE(end.find("result=Win time=83.499 "), std::string::npos) << end;
    EXPECT_EQ(digest, "digest=53f4833bd58c61ef\n") << end;
}

}  // namespace
}  // namespace scenes
