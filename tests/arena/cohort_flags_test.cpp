/*
 * Checks which cohort flags read as on in a world without a cohort manager. Flag values are walked
 * from zero up to ChildCount and compared with a fixed set of six, so a flag that is wrongly on
 * fails as well.
 */
#include "common/cohort_flags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/m_ab.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class CohortFlagsTest : public engine::testing::WorldTest {};

TEST_F(CohortFlagsTest, WithoutACohortManagerOnlyTheDefaultCohortAndTheAlwaysOnFlagsAreOn) {
    const std::set<AB> on = {AB::Control1,   AB::MetaRanking, AB::FSOnUpgrade,
                             AB::Tournament, AB::StartRvs,    AB::ZoningAndRewards};
    ASSERT_EQ(M_AB::Singleton(), nullptr);
    for (int flag = 0; flag < static_cast<int>(AB::ChildCount); ++flag)
        EXPECT_EQ(CohortFlags::IsOn(static_cast<AB>(flag)), on.count(static_cast<AB>(flag)) == 1)
            << kABNames[flag];
    EXPECT_EQ(CohortFlags::Current(), "Control1");
}

}  // namespace
}  // namespace game
