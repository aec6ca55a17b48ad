/*
 * Checks how the A/B cohort is chosen at start-up and which feature flags it then switches on. The
 * cohort name and the list of running tests come from static settings and are turned into a number
 * in CurrentAB. CurrentABCheck answers from that number, apart from a set of flags that are on for
 * all the cohorts tried.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "shell/kestrane.h"
#include "shell/m_ab.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

TEST(M_ABCohortTest, TheCohortComesFromTheKitWhenItIsARunningTest) {
    struct Case {
        std::optional<std::string> cohort;
        std::string tests;
        int expected;
    };
    const Case cases[] = {
        {std::nullopt, "", 0},               // no cohort: Control1
        {"Banner", "Upd ate, Ban ner", 19},  // entries lose their spaces
        {" Banner", "Banner", 8},            // the cohort keeps its own: not a test, scene value
        {"Control2", "Control2", -1},        // a running test that is no flag
        {"ChildCount", "ChildCount", -1},    // the count is never a cohort
        {"banner", "banner", -1},            // names are case-sensitive
        {"Tutorial", "", 8},                 // no test list at all
        {"Connectivity", "Connectivity", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cohort.value_or("<none>") + " / " + c.tests);
        engine::testing::TestWorld local;
        Kestrane::settings.cohort = c.cohort;
        Kestrane::settings.abTests = c.tests;
        // Between these two calls the field gets its scene value of 8, and the cohort is read only
        // afterwards. That is why 8 survives in rows without a matching test and is replaced in
        // the others, for example by 19 for Banner.
        local.engine().BeginConstruction();
        auto* ab = GameObject::Create("M_AB")->AddComponent<M_AB>();
        ab->CurrentAB = 8;
        local.engine().EndConstruction();
        local.StepFrame();
        EXPECT_EQ(ab->CurrentAB, c.expected);
        EXPECT_EQ(ab->ABList.size(), 23u);
        EXPECT_EQ(M_AB::Singleton(), ab);
    }
    // The settings are static and would otherwise carry the last row's cohort into later tests.
    Kestrane::settings = {};
}

TEST(M_ABCheckTest, FiveFlagsAreAlwaysOnAndTheTutorialCohortSwitchesTwoMore) {
    engine::testing::TestWorld world;
    auto* ab = GameObject::Create("M_AB")->AddComponent<M_AB>();
    const AB alwaysOn[] = {AB::MetaRanking, AB::FSOnUpgrade, AB::Tournament, AB::StartRvs,
                           AB::ZoningAndRewards};
    for (int cohort : {-1, 0, 19, 27}) {
        ab->CurrentAB = cohort;
        for (AB flag : alwaysOn) EXPECT_TRUE(ab->CurrentABCheck(flag)) << cohort;
    }
    // This cohort turns on its own flag plus Tutorial and StackFalling. The loop walks the flag
    // values below ChildCount, so a flag that is on by mistake fails as well.
    ab->CurrentAB = static_cast<int>(AB::ZoningTutStackFall);
    for (int flag = 0; flag < static_cast<int>(AB::ChildCount); ++flag) {
        const AB aB = static_cast<AB>(flag);
        const bool on =
            aB == AB::ZoningTutStackFall || aB == AB::Tutorial || aB == AB::StackFalling ||
            std::find(std::begin(alwaysOn), std::end(alwaysOn), aB) != std::end(alwaysOn);
        EXPECT_EQ(ab->CurrentABCheck(aB), on) << flag;
    }
    // The plain Tutorial cohort does not bring StackFalling with it.
    ab->CurrentAB = static_cast<int>(AB::Tutorial);
    EXPECT_TRUE(ab->CurrentABCheck(AB::Tutorial));
    EXPECT_FALSE(ab->CurrentABCheck(AB::StackFalling));
    ab->CurrentAB = static_cast<int>(AB::Banner);
    EXPECT_TRUE(ab->CurrentABCheck(AB::Banner));
    // Being the current cohort does not make a flag a winner; the two questions are answered
    // separately.
    EXPECT_FALSE(ab->IsWinAB(AB::Banner));
    ab->CurrentAB = -1;
    // Control1 has the value 0, so -1, which stands for no known flag, must not count as it.
    EXPECT_FALSE(ab->CurrentABCheck(AB::Control1));
}

}  // namespace
}  // namespace game
