/*
 * Loads the shipped name table before each test and holds it to exact figures: size, names per
 * length, order, uniqueness and scripts. Lengths are counted in code points, not bytes, which is
 * why names go through Decode first. The other tests fix the random number to reach both ends of
 * the table, and feed Load bad input to see that the old table stays.
 */
#include "tournament/fake_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "engine/io/utf8.h"
#include "scenes/level_builder.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

/// Code points of well-formed UTF-8; a count of 0 for any code point above the BMP.
std::u32string Decode(const std::string& text) {
    // Does not look for truncated sequences, so the text must be valid UTF-8; the table test
    // checks that before it calls this.
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        // The lead byte keeps fewer bits the longer the sequence: 0x3F >> 1 leaves five. For C3 A9
        // that gives 3, and (3 << 6) | 0x29 = 0xE9, the letter é.
        char32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += 1 + extra;
    }
    return points;
}

class FakeNamesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(FakeNames::Load(scenes::LevelBuilder::AssetsDir() / "fake_names.json"));
    }
};

TEST_F(FakeNamesTest, TheShippedTableHasItsLengthsOrderBlanksAndScripts) {
    const auto& table = FakeNames::fakePlayerNameArray();
    ASSERT_EQ(table.size(), 3166u);
    std::map<std::size_t, int> byLength;
    std::set<std::string> distinct;
    std::set<char32_t> blocks;  // the Unicode block of each letter, by its leading bits
    std::size_t previous = 0;
    int endingInBlanks = 0;
    for (const std::string& name : table) {
        ASSERT_TRUE(engine::Utf8::IsValid(name)) << name;
        const std::u32string points = Decode(name);
        for (const char32_t point : points) {
            ASSERT_LT(point, 0x10000u) << name;
            // Dropping seven bits groups letters in blocks of 128: é (0xE9) falls in 1, α (0x3B1)
            // in 7 and а (0x430) in 8.
            if (point > 0x7F) blocks.insert(point >> 7);
        }
        EXPECT_GE(points.size(), previous) << "out of order at " << name;
        previous = points.size();
        ++byLength[points.size()];
        EXPECT_TRUE(distinct.insert(name).second) << "twice: " << name;
        // Load refuses a table with an empty name, so there is a first and a last character to
        // look at.
        EXPECT_NE(points.front(), U' ') << name;
        endingInBlanks += points.back() == U' ' ? 1 : 0;
    }
    // The counts add up to the 3166 names.
    const std::map<std::size_t, int> expected{{1, 1},   {2, 7},   {3, 93},  {4, 407}, {5, 762},
                                              {6, 851}, {7, 575}, {8, 255}, {9, 133}, {10, 82}};
    EXPECT_EQ(byLength, expected);
    EXPECT_EQ(endingInBlanks, 243);
    EXPECT_GE(blocks.size(), 3u);  // Latin supplements, Greek, Cyrillic at least
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [](const std::string& n) {
        return std::any_of(n.begin(), n.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    }));
}

TEST_F(FakeNamesTest, ARandomNameCanBeAnyEntryFromFirstToLast) {
    const auto& table = FakeNames::fakePlayerNameArray();
    world.random().PushInt(0);
    // The last valid index, 3165. Queued numbers are used in order, so the first call gets 0 and
    // the second this one.
    world.random().PushInt(static_cast<int>(table.size()) - 1);
    EXPECT_EQ(FakeNames::GetRandomName(), table.front());
    EXPECT_EQ(FakeNames::GetRandomName(), table.back());
}

TEST_F(FakeNamesTest, ABadTableIsRefusedAndTheLoadedOneKept) {
    const auto path = world.dataDir() / "names.json";
    // Broken syntax, an object, an empty list, an empty name and a number among the names. The
    // last two start with a good entry, yet the table is refused as a whole.
    for (const char* text : {"not json", "{}", "[]", R"(["Ann", ""])", R"(["Ann", 3])"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(path) << text;
        EXPECT_FALSE(FakeNames::Load(path)) << text;
        EXPECT_TRUE(world.log().ContainsError("Name table")) << text;
        EXPECT_EQ(FakeNames::fakePlayerNameArray().size(), 3166u) << text;
    }
    EXPECT_FALSE(FakeNames::Load(world.dataDir() / "missing.json"));
}

}  // namespace
}  // namespace game
