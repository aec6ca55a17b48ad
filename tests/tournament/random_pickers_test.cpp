/*
 * Checks the random name and flag pickers and the easing curves against small, known inputs. The
 * pools are built so that a length filter leaves one candidate, none, or one that must not appear.
 * The world captures the warnings that the pickers log.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_world.h"
#include "tournament/calculation_easing.h"
#include "tournament/randomize_flag.h"
#include "tournament/randomize_pseudo.h"

namespace game {
namespace {

using engine::testing::WorldTest;
using Ease = CalculationEasing::Ease;

class RandomPickersTest : public WorldTest {};

TEST_F(RandomPickersTest, StringBoundsAreExclusiveAndBadBoundsWarn) {
    const PseudoPool pool{"pool", {"abc", "abcd", "ab"}};
    EXPECT_EQ(pool.GetRandomString(3, 3), "");
    EXPECT_TRUE(world.log().Contains("No string selection found with min:3 max:3 return empty"));
    EXPECT_EQ(pool.GetRandomString(4, 2), "");
    EXPECT_TRUE(world.log().Contains("Error string size asked with min:4 max:2 return empty"));
    // Only length 3 lies strictly between 2 and 4. A max of -1 sets no upper limit, but the
    // exclusive min still keeps "ab" out, however often it is drawn.
    EXPECT_EQ(pool.GetRandomString(2, 4), "abc");
    for (int i = 0; i < 20; ++i) EXPECT_NE(pool.GetRandomString(2, -1), "ab");
}

TEST_F(RandomPickersTest, LengthsCountCharactersNotBytes) {
    // "É" is two bytes, "Zoë" four, "日本" six: one, three and two characters.
    const PseudoPool accented{"accented", {"\u00c9"}};
    // One character is not above 1, though two bytes would be.
    EXPECT_EQ(accented.GetRandomString(1, -1), "");
    const PseudoPool mixed{"mixed", {"Zo\u00eb", "\u65e5\u672c"}};
    // Counted in bytes, "Zoë" would be four long and fail the exclusive max.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mixed.GetRandomString(2, 4), "Zo\u00eb");
    EXPECT_EQ(mixed.GetRandomString(1, 3), "\u65e5\u672c");
}

TEST_F(RandomPickersTest, MissingOrEmptyPoolsGiveNothing) {
    const PseudoPool shortNames{"short", {"a", "b"}};
    EXPECT_EQ(RandomizePseudo::GetRandomPseudo(nullptr, 1, -1), "");
    // Both names have length 1, which the exclusive min of 1 rules out.
    EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&shortNames, 1, -1), "");
    EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(nullptr), "");
    const FlagPool noFlags;
    EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(&noFlags), "");
    const FlagPool flags{{"Flag_3"}};
    EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(&flags), "Flag_3");
    EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(&shortNames, 0, true, 1, -1).empty());
}

TEST_F(RandomPickersTest, BatchWithoutDuplicatesFallsBackWhenThePoolIsSmall) {
    const PseudoPool six{"six", {"aa", "bb", "cc", "dd", "ee", "ff"}};
    const auto distinct = RandomizePseudo::GetRandomPseudos(&six, 6, false, 1, -1);
    EXPECT_EQ(std::set<std::string>(distinct.begin(), distinct.end()).size(), 6u);
    // Six names cannot fill ten places without repeats, so the full number is returned with a
    // warning.
    const auto ten = RandomizePseudo::GetRandomPseudos(&six, 10, false, 1, -1);
    EXPECT_EQ(ten.size(), 10u);
    EXPECT_TRUE(world.log().Contains("Not enough element in six to have no duplicate"));
}

TEST_F(RandomPickersTest, EasingsByName) {
    for (int i = 0; i < 32; ++i) {
        const auto curve = CalculationEasing::GetEasingFunction(static_cast<Ease>(i));
        ASSERT_NE(curve, nullptr) << i;
        // Whatever its shape, a curve starts at 2 and ends at 6.
        EXPECT_NEAR(curve(2.f, 6.f, 0.f), 2.f, 1e-4f) << i;
        EXPECT_NEAR(curve(2.f, 6.f, 1.f), 6.f, 1e-3f) << i;
    }
    EXPECT_EQ(CalculationEasing::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    EXPECT_FLOAT_EQ(CalculationEasing::EaseOutQuad(0.f, 1.f, 0.5f), 0.75f);
    // Progress is held to 1; otherwise 1.5 would give 15.
    EXPECT_FLOAT_EQ(CalculationEasing::Linear(0.f, 10.f, 1.5f), 10.f);
}

}  // namespace
}  // namespace game
